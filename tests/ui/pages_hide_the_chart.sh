#!/bin/bash
# Nothing of the chart shows on the settings pages, at 640x480x8,
# 1024x768x16 and 1280x1024x32.  The LOCATION page opened from the chart,
# and again after a help window over it closed, has the screen's
# background below and beside its area: no status line under it on the
# taller screens, no edge of the chart's side buttons beside its frame.
# Back on the chart the screen is the chart as it was.  LOAD PROJECT on
# the FILE page, and a help window opened and closed after it, leave the
# FILE page as a program that started with that project draws it fresh:
# no date strip of the chart under the tabs.
source "$(dirname "$0")/common.bash"

S=$SCRATCH
make_run_dir

DEL="Del Del Del Del Del Del Del Del Del Del Del Del"
NINE_DOWNS="key Down Down Down Down Down Down Down Down Down"

# fresh_data: the shipped places and project, and beside them the trip
# project (make_trip_project).
fresh_data() {
    cp "$SOURCE_DATA/place.txt" "$SOURCE_DATA/kvl001.CFG" "$RUN/"
    rm -f "$RUN/place.dat"
    make_trip_project "$RUN"
}

# run TAG WIDTH HEIGHT ARGS... < script body: one program start from the
# clock's 2026-03-01 21:30 UTC, its pauses named TAG-*, which ends well.
run() {
    run_with_pauses "$1" "$RUN/korvelin" "2026-03-01 21:30:00" "${@:2}"
    [ "$STATUS" -eq 0 ] || fail "$1: ended with status $STATUS"
}

# same A B FROM_Y: the two screenshots agree pixel for pixel from pixel
# row FROM_Y down.
same() {
    local w h
    read -r w h < <(identify -format '%w %h' "$S/$1.png")
    for x in "$1" "$2"; do
        convert "$S/$x.png" -crop "${w}x$((h - $3))+0+$3" +repage "$S/$x-from-$3.png"
    done
    same_except "$1-from-$3" "$2-from-$3"
}

# lit NAME X Y W H: the pixels of the region that are not black.
lit() {
    echo $(( $(count_pixels "$@" 1 255 0 255 0 255) + $(count_pixels "$@" 0 0 1 255 0 255) +
        $(count_pixels "$@" 0 0 0 0 1 255) ))
}

# bare_beyond_page NAME CELL_W CELL_H: below the page area (from its last
# pixel row, which its frame leaves open) and beside it (from its last
# pixel column) the screenshot is black.
bare_beyond_page() {
    local w h cw=$2 ch=$3 below right
    read -r w h < <(identify -format '%w %h' "$S/$1.png")
    below=$(lit "$1" 0 $((30 * ch - 1)) "$w" $((h - 30 * ch + 1)))
    right=$(lit "$1" $((80 * cw - 1)) $((3 * ch)) $((w - 80 * cw + 1)) $((h - 3 * ch)))
    [ "$below" -eq 0 ] || fail "$1: $below lit pixels below the page"
    [ "$right" -eq 0 ] || fail "$1: $right lit pixels beside the page"
}

# check_size WIDTH HEIGHT CELL_W CELL_H ARGS...
check_size() {
    local w=$1 h=$2 cw=$3 ch=$4 t="${1}x${2}"
    shift 4
    fresh_data
    run "$t-a" "$w" "$h" "$@" <<EOF
idle 10
pause chart
key alt+l
idle 10
pause location
key F1
idle 10
key Esc
idle 10
pause location-after-help
key Esc
idle 10
pause back
key alt+f
$NINE_DOWNS
key Up
key Enter $DEL t r i p Enter
key Down Enter
key y
idle 20
pause load
key F1
idle 10
key Esc
idle 10
pause load-after-help
key Esc
key Esc n y
EOF
    # The trip project as the default one: the FILE page drawn fresh
    # with LOAD PROJECT (row 9) selected.
    fresh_data
    cp "$RUN/trip.CFG" "$RUN/kvl001.CFG"
    run "$t-b" "$w" "$h" "$@" <<EOF
key alt+f
$NINE_DOWNS
key Esc
idle 10
key alt+f
idle 10
pause file
key Esc
key Esc n y
EOF
    bare_beyond_page "$t-a-location" "$cw" "$ch"
    bare_beyond_page "$t-a-location-after-help" "$cw" "$ch"
    same "$t-a-location" "$t-a-location-after-help" 0
    same "$t-a-chart" "$t-a-back" 0
    # Row 1 shows the place and the time, which the two starts set apart;
    # from the tabs on the pages agree.
    same "$t-a-load" "$t-b-file" $((2 * ch))
    same "$t-a-load-after-help" "$t-b-file" $((2 * ch))
}

check_size 640 480 8 16
check_size 1024 768 12 24 16 1024
check_size 1280 1024 16 32 32 1280
echo "ok: the settings pages show nothing of the chart at three sizes"
