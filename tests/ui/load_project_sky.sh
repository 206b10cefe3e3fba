#!/bin/bash
# LOAD PROJECT loads the sky the project describes.  A project saved at
# Maunakea (place 12, zone -10) for 2026-03-10 22:15 local time is loaded
# on the FILE page by a program that started at Greenwich with the clock
# at 2026-03-01 21:30 UTC: row 1 (the place's status line, the sidereal
# time and the Julian Day) and, after Esc, the chart are those of a
# program that chose Maunakea by OBSERVATORY and F2 on LOCATION and typed
# that date into the fields with MAKE MY DAY.  Both differ from the
# start-up screen.
source "$(dirname "$0")/common.bash"

S=$SCRATCH
make_run_dir

# fresh_data: the shipped places and project, nothing the program wrote.
fresh_data() {
    cp "$SOURCE_DATA/place.txt" "$SOURCE_DATA/kvl001.CFG" "$RUN/"
    rm -f "$RUN/place.dat" "$RUN/trip.CFG"
}
fresh_data
grep -v '^;' "$RUN/place.txt" | sed -n 13p | grep -q '^Maunakea ' || fail "place 12 is not Maunakea"

DEL="Del Del Del Del Del Del Del Del Del Del Del Del"
downs() { printf ' Down%.0s' $(seq "$1"); }

# run NAME LINES...: the program from the clock's start, the device-script
# LINES, a pause NAME on the page, Esc, a pause NAME-chart on the chart,
# and the exit without saving.
run() {
    local name=$1
    shift
    {
        echo "clock 2026-03-01 21:30:00"
        echo "key Enter"
        echo "key Enter"
        echo "key Enter"
        echo "idle 20"
        pause "$S" "$name-start"
        for line in "$@"; do echo "$line"; done
        echo "idle 20"
        pause "$S" "$name"
        echo "key Esc"
        echo "idle 20"
        pause "$S" "$name-chart"
        echo "key Esc n y"
    } >"$S/$name.txt"
    (cd "$S" && KORVELIN_SCRIPT="$S/$name.txt" exec "$RUN/korvelin" >"$S/$name.out" 2>&1) &
    PROGRAM_PID=$!
    shoot_pauses "$S" "$name-start" "$name" "$name-chart"
    wait_program 30
    [ "$STATUS" -eq 0 ] || fail "$name: ended with status $STATUS"
    for shot in "$name-start" "$name" "$name-chart"; do
        convert "$S/$shot.png" -crop 640x13+0+19 +repage "$S/$shot.row1.png"
        convert "$S/$shot.png" -crop 640x464+0+16 +repage "$S/$shot.below.png"
    done
}

differ() {
    compare -metric AE "$S/$1.png" "$S/$2.png" null: 2>&1 | cut -d' ' -f1
}

start_xvfb 640 480

# FILE page: PROJECT NAME (row 8) "trip", LOAD PROJECT (row 9), yes.
make_trip_project "$RUN"
run load "key alt+f" "idle 10" "key$(downs 8)" "key Enter $DEL t r i p Enter" \
    "key Down Enter" "key y"

# LOCATION page: OBSERVATORY 12, F2; YEAR to MINUTE (rows 10 to 14),
# MAKE MY DAY (row 15), yes.
fresh_data
run direct "key alt+l" "idle 10" "key Enter $DEL 1 2 Enter" "idle 10" "key F2" "idle 10" \
    "key$(downs 10)" "key Enter $DEL 2 0 2 6 Enter" "key Down Enter $DEL 3 Enter" \
    "key Down Enter $DEL 1 0 Enter" "key Down Enter $DEL 2 2 Enter" \
    "key Down Enter $DEL 1 5 Enter" "key Down Enter" "key y"

[ "$(differ load-start.below direct-start.below)" = 0 ] || fail "the two runs do not start alike"
n=$(differ load-start.row1 load.row1)
[ "$n" -gt 100 ] || fail "LOAD PROJECT left row 1 as it was ($n pixels changed)"
n=$(differ load.row1 direct.row1)
[ "$n" = 0 ] || fail "after LOAD PROJECT row 1 is not the project's place and time ($n pixels differ)"
n=$(differ load-start.below load-chart.below)
[ "$n" -gt 1000 ] || fail "LOAD PROJECT left the chart as it was ($n pixels changed)"
n=$(differ load-chart.below direct-chart.below)
[ "$n" = 0 ] || fail "after LOAD PROJECT the chart is not the project's sky ($n pixels differ)"
echo "ok: LOAD PROJECT shows the project's place, sidereal time, Julian Day and sky"
