#!/bin/bash
# The chart's keys through X (xdotool) at 640x480x8, drawing straight to
# the screen: # and c draw and take away the grid and the constellations,
# n turns the chart south up and back, F4 zooms in and F3 back out to the
# same whole sky, F2 on the whole sky changes nothing, and F10 writes a
# capture named after the current object that loads back as a PCX of the
# screen's size.  The pointer stays off the chart, so the keys alone move
# the cursor.
source "$(dirname "$0")/common.bash"

S=$SCRATCH
# A copy of the program beside its data but without the default project
# (the captures are written beside the program, in $S/program).
start_bare_copy 640 480

# The 640 x 480 chart: cells of 8 x 16, 592 x 352 pixels at (16, 64).
CX=16 CY=64 CW=592 CH=352
wait_for_window
# Focus follows the pointer; below the chart it moves nothing.
xdotool mousemove 600 470

# changed A B: pixels of the chart area that differ between two shots.
changed() {
    convert "$S/$1.png" -crop "${CW}x${CH}+$CX+$CY" +repage "$S/a.png"
    convert "$S/$2.png" -crop "${CW}x${CH}+$CX+$CY" +repage "$S/b.png"
    compare -metric AE "$S/a.png" "$S/b.png" null: 2>&1 | cut -d' ' -f1
}

answer_startup_boxes press Return
# The library sees the pointer only when it moves inside the window: move
# it once more, below the chart, where the cursor does not follow it.
xdotool mousemove 601 471
wait_idle
xdotool mousemove 600 470
wait_idle
settled_shot plain
box_shown plain && fail "a box is still shown over the chart"
n=$(count_pixels plain $CX $CY $CW $CH 40 255 40 255 40 255)
[ "$n" -gt 1500 ] || fail "the chart shows only $n star pixels"

press numbersign
shot grid
# Grid lines in slot 1 (0, 0, 120): the 1 h .. 23 h lines and the
# declination lines, hundreds of pixels.
n=$(count_pixels grid $CX $CY $CW $CH 0 10 0 10 110 130)
[ "$n" -gt 3000 ] || fail "#: no grid ($n pixels)"
press numbersign
shot no_grid
n=$(count_pixels no_grid $CX $CY $CW $CH 0 10 0 10 110 130)
[ "$n" -lt 300 ] || fail "# again: the grid stays ($n pixels)"

# there_and_back KEY1 KEY2 WHAT: KEY1 changes the chart, KEY2 brings back
# the plain one.
there_and_back() {
    press "$1"
    shot "$3"
    [ "$(changed plain "$3")" -gt 1000 ] || fail "$1: $3 not shown"
    press "$2"
    shot "$3_back"
    [ "$(changed plain "$3_back")" -lt 50 ] || fail "$2 after $1: the chart is not as it was"
}
there_and_back c c constellations
there_and_back n n south_up
there_and_back F4 F3 zoomed_in
press F2
shot centred
[ "$(changed plain centred)" -lt 50 ] || fail "F2 on the whole sky changed the chart"

# F10: the current object is slot 0, Mercury: Mercury0.pcx beside the
# program, the screen's size.
press F10
[ -f "$S/program/Mercury0.pcx" ] || fail "F10: no Mercury0.pcx ($(ls "$S/program"))"
size=$(identify -format '%w %h' "$S/program/Mercury0.pcx")
[ "$size" = "640 480" ] || fail "F10: the capture is $size"
# It shows the chart as the screen did.
convert "$S/program/Mercury0.pcx" "$S/capture.png"
[ "$(changed centred capture)" -lt 50 ] || fail "F10: the capture is not the screen"
press F10
[ -f "$S/program/Mercury1.pcx" ] || fail "F10 again: no Mercury1.pcx"

press Escape
press n
press y
wait_program 20
[ "$STATUS" -eq 0 ] || fail "exit ended with status $STATUS"
echo "ok: grid, constellations, orientation, zoom, centre and captures by real keys"
