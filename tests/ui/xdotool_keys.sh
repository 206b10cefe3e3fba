#!/bin/bash
# Real key presses and clicks through X (xdotool), no device script: the
# library's own keyboard and mouse path.  Default mode 640x480 at 8 bits,
# drawing straight to the screen.  Esc, N, N stays; Alt+Q asks to exit; a
# click on NO and Y end the program with status 0.
source "$(dirname "$0")/common.bash"

start_xvfb 640 480
unset KORVELIN_SCRIPT
# In a directory of its own: the program writes the built-in skin's
# image there.
(cd "$SCRATCH" && exec "$KORVELIN" >"$SCRATCH/stdout.txt" 2>"$SCRATCH/stderr.txt") &
PROGRAM_PID=$!

# Cells are 8 x 16; panel 3 covers x 160..479, y 80..335 (box_shown).
TITLE_X=100 TITLE_Y=8 # the title bar
title_shown() { ! is_black "$1" $TITLE_X $TITLE_Y; }

# The mode line in (200, 0, 0) at (cx + 14, cy + 65).
mode_line_shown() {
    [ "$(count_pixels splash 220 300 260 24 150 255 0 40 0 40)" -gt 50 ]   # nearest palette colour at 8 bits
}

wait_for_window
# No window manager: focus follows the pointer, which stays inside the
# window; keys go through XTEST as from a keyboard.
xdotool mousemove 500 400

# Each key (press) or click waits until the program has taken the one
# before.
# click X Y: press and release apart, so that the polled button state sees it
click() {
    xdotool mousemove "$1" "$2"
    sleep 0.1
    xdotool mousedown 1
    sleep 0.05
    xdotool mouseup 1
    wait_idle
}

until_shown splash splash_shown
mode_line_shown || fail "splash without its mode line"
press Return
until_shown error_box box_shown
title_shown error_box && fail "error box: the frame came first"
press Return
until_shown message_box title_shown
box_shown message_box || fail "message box not shown"
press Return
until_shown chart no_box
title_shown chart || fail "chart: no title bar"

press Escape
until_shown question1 box_shown
press n
shot question2
box_shown question2 || fail "second exit question not shown"
press n
until_shown stayed no_box
sleep 0.5
running || fail "the program ended after Esc, N, N"

# Alt+Q acts as Esc: the Alt state travels with the key.
xdotool keydown alt 2>/dev/null
sleep 0.05
xdotool key q 2>/dev/null
sleep 0.05
xdotool keyup alt 2>/dev/null
until_shown alt_q box_shown
# NO is zone 51: column 38, row 19, 10 cells wide.
click 344 312
shot after_no
box_shown after_no || fail "after a click on NO the second question is not shown"
xdotool mousemove 500 400
sleep 0.2
press y

wait_program 20
[ "$STATUS" -eq 0 ] || fail "exit ended with status $STATUS"
echo "ok: real keys and a click: splash, boxes, Esc N N stays, Alt+Q, NO, Y ends with 0"
