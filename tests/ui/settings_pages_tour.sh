#!/bin/bash
# Every settings page opened by its Alt key, at 640x480 in 8 bits and at
# 1280x1024 in 32 bits, with a screenshot of each: the label buttons, the
# values and the help line of the first row are drawn inside the page
# area, and Esc brings the chart back.
source "$(dirname "$0")/common.bash"

S=$SCRATCH
KEYS=(alt+f alt+l alt+c alt+p alt+e alt+s alt+t alt+a alt+o)
NAMES=(file location catalog planet ephemeris skymap telescope appulse options)

# tour WIDTH HEIGHT ARGS...: one program run through all nine pages.
tour() {
    local w=$1 h=$2
    shift 2
    local tag="${w}x${h}"
    start_xvfb "$w" "$h"
    {
        echo "clock 2026-03-01 21:30:00"
        echo "key Enter"
        echo "key Enter"
        echo "key Enter"
        for i in "${!KEYS[@]}"; do
            echo "key ${KEYS[$i]}"
            echo "mark $S/$tag-${NAMES[$i]}.ready"
            echo "wait-file $S/$tag-${NAMES[$i]}.go"
            echo "key Esc"
        done
        echo "mark $S/$tag-chart.ready"
        echo "wait-file $S/$tag-chart.go"
        echo "key Esc n y"
    } >"$S/script-$tag.txt"
    (cd "$S" && KORVELIN_SCRIPT="$S/script-$tag.txt" exec "$KORVELIN" "$@" >"$S/stdout.txt" 2>"$S/stderr.txt") &
    PROGRAM_PID=$!
    for name in "${NAMES[@]}" chart; do
        wait_for_file "$S/$tag-$name.ready"
        sleep 0.4
        shot "$tag-$name"
        touch "$S/$tag-$name.go"
    done
    wait_program 20
    [ "$STATUS" -eq 0 ] || fail "$tag: ended with status $STATUS"
    cleanup
    XVFB_PID=
}

tour 640 480
tour 1280 1024 32 1280
echo "ok: nine pages at 640x480x8 and 1280x1024x32"
