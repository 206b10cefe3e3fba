#!/bin/bash
# The telescope view at 640x480 in 8 bits and at 1280x1024 in 32 bits:
# T shows it on the left of the chart with stars in its panel, C adds the
# CCD frame (a rectangle in slot 4 about the panel's centre), 2 switches
# the stars to sprites, R moves the panel to the right edge of the chart,
# and T takes it away again.
source "$(dirname "$0")/common.bash"

S=$SCRATCH
STEPS=(scope ccd sprites right off)
KEYS=(T C 2 R T)

# CCD frame colour: slot 4, palette entry (0, 30, 30).
CCD="0 0 115 125 115 125"

# view WIDTH HEIGHT CELL_W CELL_H ARGS...
view() {
    local w=$1 h=$2 cw=$3 ch=$4
    shift 4
    local tag="${w}x${h}"
    start_xvfb "$w" "$h"
    {
        script_start_held_cursor
        for i in "${!STEPS[@]}"; do
            echo "key ${KEYS[$i]}"
            echo "idle 5"
            echo "mark $S/$tag-${STEPS[$i]}.ready"
            echo "wait-file $S/$tag-${STEPS[$i]}.go"
        done
        echo "key Esc n y"
    } >"$S/script-$tag.txt"
    (cd "$S" && KORVELIN_SCRIPT="$S/script-$tag.txt" exec "$KORVELIN" "$@" >"$S/stdout.txt" 2>"$S/stderr.txt") &
    PROGRAM_PID=$!

    # The chart at cell (2, 4); the built-in skin's face is 270 wide and
    # its panel 230 x 220 at (10, 30) of it.
    local chart_x=$((2 * cw)) chart_y=$((4 * ch)) chart_w=$((74 * cw))
    local left_x=$((chart_x + 10)) right_x=$((chart_x + chart_w - 270 + 10)) py=$((chart_y + 30))
    for name in "${STEPS[@]}"; do
        ready_shot "$tag-$name"
        go_on "$tag-$name"
    done
    wait_program 20
    [ "$STATUS" -eq 0 ] || fail "$tag: ended with status $STATUS"
    cleanup
    XVFB_PID=

    # Stars: bright pixels inside the eyepiece (the middle 140 x 140).
    local n
    n=$(count_pixels "$tag-scope" $((left_x + 45)) $((py + 40)) 140 140 60 255 60 255 60 255)
    [ "$n" -gt 3 ] || fail "$tag: no stars in the panel ($n bright pixels)"
    n=$(count_pixels "$tag-scope" "$left_x" "$py" 230 220 $CCD)
    [ "$n" -eq 0 ] || fail "$tag: a CCD frame before C ($n pixels)"
    # The CCD frame: a rectangle centred on the panel's centre (115, 110).
    n=$(count_pixels "$tag-ccd" $((left_x + 60)) $((py + 55)) 110 110 $CCD)
    [ "$n" -gt 20 ] || fail "$tag: no CCD frame after C ($n pixels)"
    local lo hi
    read -r lo hi <<<"$(x_extent "$tag-ccd" "$left_x" "$py" 230 220 $CCD)"
    [ $((lo + hi)) -eq $((2 * (left_x + 115))) ] && [ $((hi - lo)) -gt 8 ] ||
        fail "$tag: CCD frame from x $lo to $hi, not about the centre $((left_x + 115))"
    is_black "$tag-ccd" $((left_x + 115)) $((py + 110)) || fail "$tag: the frame is not hollow"
    n=$(count_pixels "$tag-sprites" $((left_x + 45)) $((py + 40)) 140 140 60 255 60 255 60 255)
    [ "$n" -gt 3 ] || fail "$tag: no star sprites ($n bright pixels)"
    # R: the frame now in the right-hand panel, none left on the left.
    n=$(count_pixels "$tag-right" $((right_x + 60)) $((py + 55)) 110 110 $CCD)
    [ "$n" -gt 20 ] || fail "$tag: no CCD frame on the right ($n pixels)"
    n=$(count_pixels "$tag-right" $((left_x + 60)) $((py + 55)) 110 110 $CCD)
    [ "$n" -eq 0 ] || fail "$tag: CCD frame still on the left ($n pixels)"
    n=$(count_pixels "$tag-off" $((right_x + 60)) $((py + 55)) 110 110 $CCD)
    [ "$n" -eq 0 ] || fail "$tag: CCD frame after T ($n pixels)"
}

view 640 480 8 16
view 1280 1024 16 32 32 1280
echo "ok: telescope view on both sides with stars and CCD frame at 640x480x8 and 1280x1024x32"
