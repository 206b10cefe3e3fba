#!/bin/bash
# The clock gives universal time, whatever the machine's time zone: the
# program started with the device script's clock at the instant
# 2026-07-01 21:00:00 UTC, given as the calendar time (seconds, as the
# system clock gives it) and as the script's date text (universal time),
# under TZ=UTC, Europe/London (summer time), Asia/Kolkata and
# Australia/Adelaide, at the shipped project's place (Greenwich, zone 0),
# shows one screen below the title bar (whose clock is the machine's own
# local time): the same sidereal time and Julian Day on row 1 and the
# same sky.  The exit saves the project, whose JULIAN DAY # is
# 2461223.375 and whose date fields read 2026-07-01 21:00.  Then with the
# place's zone made +5.5: the same row-1 sidereal time and Julian Day and
# the same chart, the fields 2026-07-02 02:30, and MAKE MY DAY on those
# fields gives back the same Julian Day.
source "$(dirname "$0")/common.bash"

S=$SCRATCH
make_run_dir
cp "$SOURCE_DATA/place.txt" "$SOURCE_DATA/kvl001.CFG" "$RUN/"
# The shipped project names Greenwich, the first place.
[ "$(od -An -tu4 -j1164 -N4 "$RUN/kvl001.CFG" | tr -d ' ')" = 0 ] || fail "the shipped project is not at place 0"

# project_jd: JULIAN DAY # (set_doubles[15]) of the saved project.
project_jd() {
    od -An -tf8 -j120 -N8 "$RUN/kvl001.CFG" | awk '{ printf "%.6f", $1 }'
}
# project_date: YEAR MONTH DAY HOUR MINUTE (set_ints[14..18]).
project_date() {
    od -An -td4 -w20 -j376 -N20 "$RUN/kvl001.CFG" | awk '{ print $1, $2, $3, $4, $5 }'
}

# 2026-07-01 21:00:00 UTC as the system clock counts it.
INSTANT=1782939600
CLOCK="clock 2026-07-01 21:00:00"

# run NAME TZ [EXTRA...]: starts the program under TZ with the clock line
# $CLOCK, takes screenshot NAME of the chart, runs the device-script lines
# EXTRA, then exits saving the project.
run() {
    local name=$1 tz=$2
    shift 2
    {
        echo "$CLOCK"
        echo "key Enter"
        echo "key Enter"
        echo "key Enter"
        echo "idle 20"
        pause "$S" "$name"
        for line in "$@"; do echo "$line"; done
        echo "key Esc y y y"
    } >"$S/$name.txt"
    (cd "$S" && TZ=$tz KORVELIN_SCRIPT="$S/$name.txt" exec "$RUN/korvelin" >"$S/$name.out" 2>&1) &
    PROGRAM_PID=$!
    shoot_pauses "$S" "$name"
    wait_program 30
    [ "$STATUS" -eq 0 ] || fail "$name: ended with status $STATUS"
    # Below the title bar; and the sidereal time with the Julian Day on row 1.
    convert "$S/$name.png" -crop 640x464+0+16 +repage "$S/$name.below.png"
    convert "$S/$name.png" -crop 176x11+464+21 +repage "$S/$name.sidereal.png"
}

same() {
    [ "$(compare -metric AE "$S/$1.png" "$S/$2.png" null: 2>&1 | cut -d' ' -f1)" = 0 ]
}

start_xvfb 640 480
for form in seconds text; do
    if [ $form = seconds ]; then CLOCK="clock $INSTANT"; else CLOCK="clock 2026-07-01 21:00:00"; fi
    for tz in UTC Europe/London Asia/Kolkata Australia/Adelaide; do
        name=$form-${tz//\//_}
        run "$name" "$tz"
        jd=$(project_jd)
        [ "$jd" = 2461223.375000 ] || fail "$CLOCK, TZ=$tz: JULIAN DAY # $jd, not 2461223.375"
        [ "$(project_date)" = "2026 7 1 21 0" ] ||
            fail "$CLOCK, TZ=$tz: date fields $(project_date), not 2026 7 1 21 0"
        n=$(count_pixels "$name" 464 21 176 11 150 255 0 140 0 140)
        [ "$n" -gt 40 ] || fail "$CLOCK, TZ=$tz: no sidereal time on row 1 ($n pixels)"
        if [ "$name" != seconds-UTC ]; then
            same seconds-UTC.sidereal "$name.sidereal" ||
                fail "$CLOCK, TZ=$tz: the sidereal time or Julian Day is not that of UTC"
            same seconds-UTC.below "$name.below" ||
                fail "$CLOCK, TZ=$tz: the screen below the title bar is not that of UTC"
        fi
        echo "$CLOCK, TZ=$tz: JD $jd, fields $(project_date), the same sidereal time and sky"
    done
done

# A place half an hour off the hour: Greenwich with zone +5.5.
cp "$SOURCE_DATA/kvl001.CFG" "$RUN/"
sed -i '/^Greenwich /s/ +0\.0 50 / +5.5 50 /' "$RUN/place.txt"
grep -q '^Greenwich .* +5\.5 50 ' "$RUN/place.txt" || fail "could not give Greenwich zone +5.5"
CLOCK="clock $INSTANT"
run half Asia/Kolkata
[ "$(project_date)" = "2026 7 2 2 30" ] || fail "zone +5.5: date fields $(project_date), not 2026 7 2 2 30"
[ "$(project_jd)" = 2461223.375000 ] || fail "zone +5.5: JULIAN DAY # $(project_jd)"
same seconds-UTC.sidereal half.sidereal || fail "zone +5.5: the sidereal time or Julian Day moved with the zone"
convert "$S/seconds-UTC.png" -crop 640x432+0+48 +repage "$S/UTC.chart.png"
convert "$S/half.png" -crop 640x432+0+48 +repage "$S/half.chart.png"
same UTC.chart half.chart || fail "zone +5.5: the chart moved with the zone"

# MAKE MY DAY (LOCATION row 15) on the fields 02:30 at +5.5: 21:00 UT.
cp "$SOURCE_DATA/kvl001.CFG" "$RUN/"
downs=$(printf ' Down%.0s' $(seq 15))
run makeday UTC "key alt+l" "idle 10" "key$downs" "key Enter" "key y" "idle 10" "key Esc" "idle 10"
[ "$(project_date)" = "2026 7 2 2 30" ] || fail "MAKE MY DAY: date fields $(project_date)"
[ "$(project_jd)" = 2461223.375000 ] || fail "MAKE MY DAY at +5.5: JULIAN DAY # $(project_jd), not 2461223.375"
echo "ok: one instant, one Julian Day and sidereal time under every machine zone; the place's +5.5 only moves the fields"
