#!/bin/bash
# Quick clicks through X at 640x480x8: a press and its release sent back
# to back (xdotool click, as a touchpad tap gives them) both arrive
# between two polls of the input wait; the click still counts.  A click
# on the chart's # button draws the grid, the next one takes it away; a
# press held a while counts once too (the grid stays drawn), and a quick
# right click asks the exit question.
source "$(dirname "$0")/common.bash"

S=$SCRATCH
# A copy of the program beside its data but without the default project,
# so that the chart starts without the grid.
start_bare_copy 640 480

# The 640 x 480 chart: cells of 8 x 16, 592 x 352 pixels at (16, 64); the
# # button is the first of the side column: cells 77..79 of row 5.
CX=16 CY=64 CW=592 CH=352
GRID_X=628 GRID_Y=88
wait_for_window
xdotool mousemove 600 470

answer_startup_boxes press Return
# The pointer on the # button: outside the chart, so the cursor stays.
xdotool mousemove $GRID_X $GRID_Y
wait_idle
xdotool mousemove $((GRID_X + 1)) $GRID_Y
wait_idle
settled_shot plain
box_shown plain && fail "a box is still shown over the chart"

# Grid lines in slot 1 (0, 0, 120): thousands of pixels when drawn.
grid_pixels() { count_pixels "$1" $CX $CY $CW $CH 0 10 0 10 110 130; }
has_grid() { [ "$(grid_pixels "$1")" -gt 3000 ]; }
no_grid() { [ "$(grid_pixels "$1")" -lt 300 ]; }
no_grid plain || fail "the chart starts with the grid ($(grid_pixels plain) pixels)"

xdotool click 1
until_shown clicked has_grid
xdotool click 1
until_shown clicked_again no_grid
# Held for 0.3 s: one click, not one per poll while the button is down.
xdotool mousedown 1
sleep 0.3
xdotool mouseup 1
until_shown held has_grid
wait_idle
settled_shot held_settled
has_grid held_settled || fail "a held press toggled the grid more than once"
# A quick right click: "EXIT!! Save PROJECT file first???", no, then
# "REALLY EXIT ??????", no: back on the chart.
xdotool click 3
until_shown exit_question box_shown
xdotool key n
second_box() { box_shown "$1" && [ "$(shots_differ exit_question "$1")" -gt 100 ]; }
until_shown really_exit second_box
xdotool key n
until_shown back_on_chart no_box
xdotool mousemove 600 470
wait_idle
press Escape
press n
xdotool key y
wait_program 20
[ "$STATUS" -eq 0 ] || fail "exit ended with status $STATUS"
echo "ok: back-to-back clicks on the # button each toggle the grid"
