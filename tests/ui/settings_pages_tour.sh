#!/bin/bash
# Every settings page opened by its Alt key, at 640x480 in 8 bits and at
# 1280x1024 in 32 bits, with a screenshot of each: the label buttons, the
# values and the help line of the first row are drawn inside the page
# area, and Esc brings the chart back.
source "$(dirname "$0")/common.bash"

S=$SCRATCH
KEYS=(alt+f alt+l alt+c alt+p alt+e alt+s alt+t alt+a alt+o)
NAMES=(file location catalog planet ephemeris skymap telescope appulse options)

# Captions and the help line are drawn in slot 1, a dark blue.
BLUE="0 10 0 10 100 140"

# check_pages TAG CELL_W CELL_H: on every page the help line (cell row 29)
# lies inside its 296-pixel box and row 1's label inside its button (12
# cells from column 1); the chart is back at the end.
check_pages() {
    local tag=$1 cw=$2 ch=$3 name n
    local help_y=$((29 * ch)) row1_y=$((5 * ch))
    for name in "${NAMES[@]}"; do
        n=$(count_pixels "$tag-$name" "$cw" "$help_y" 296 14 $BLUE)
        [ "$n" -gt 100 ] || fail "$tag $name: no help line ($n pixels)"
        n=$(count_pixels "$tag-$name" $((cw + 296)) "$help_y" $((80 * cw - cw - 296)) 14 $BLUE)
        [ "$n" -eq 0 ] || fail "$tag $name: the help line runs out of its box ($n pixels)"
        n=$(count_pixels "$tag-$name" "$cw" "$row1_y" $((12 * cw)) "$ch" $BLUE)
        [ "$n" -gt 20 ] || fail "$tag $name: no label on row 1 ($n pixels)"
        n=$(count_pixels "$tag-$name" $((13 * cw)) $((row1_y + 3)) 8 $((ch - 6)) $BLUE)
        [ "$n" -eq 0 ] || fail "$tag $name: row 1's label runs into its value ($n pixels)"
    done
    # The page's grey fill is gone from the chart's middle.
    n=$(count_pixels "$tag-chart" $((30 * cw)) $((10 * ch)) $((20 * cw)) $((8 * ch)) 165 180 165 180 165 180)
    [ "$n" -lt $((cw * ch * 16)) ] || fail "$tag: the page stays over the chart ($n grey pixels)"
}

# tour WIDTH HEIGHT CELL_W CELL_H ARGS...: one program run through all
# nine pages.
tour() {
    local w=$1 h=$2
    CELL_W=$3 CELL_H=$4
    shift 4
    local tag="${w}x${h}"
    start_xvfb "$w" "$h"
    {
        echo "clock 2026-03-01 21:30:00"
        echo "key Enter"
        echo "key Enter"
        echo "key Enter"
        for i in "${!KEYS[@]}"; do
            echo "key ${KEYS[$i]}"
            pause "$S" "$tag-${NAMES[$i]}"
            echo "key Esc"
        done
        pause "$S" "$tag-chart"
        echo "key Esc n y"
    } >"$S/script-$tag.txt"
    (cd "$S" && KORVELIN_SCRIPT="$S/script-$tag.txt" exec "$KORVELIN" "$@" >"$S/stdout.txt" 2>"$S/stderr.txt") &
    PROGRAM_PID=$!
    shoot_pauses "$S" "${NAMES[@]/#/$tag-}" "$tag-chart"
    wait_program 20
    [ "$STATUS" -eq 0 ] || fail "$tag: ended with status $STATUS"
    check_pages "$tag" "$CELL_W" "$CELL_H"
    cleanup
    XVFB_PID=
}

tour 640 480 8 16
tour 1280 1024 16 32 32 1280
echo "ok: nine pages at 640x480x8 and 1280x1024x32"
