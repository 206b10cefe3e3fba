#!/bin/bash
# Thirty thousand real key presses through X, in rounds from two senders
# at once so that presses keep arriving while the input wait empties the
# buffer, then Esc: the keyboard still answers and the exit question opens.  (Emptying
# the library's key buffer with clear_keybuf races its keyboard thread and
# can leave the buffer locked, so that no key arrives again; the race is
# timing-bound, so a run catches it often, not always.)  800x600 at 24
# bits, drawing straight to the screen.
source "$(dirname "$0")/common.bash"

start_xvfb 800 600
unset KORVELIN_SCRIPT
"$KORVELIN" 24 800 >"$SCRATCH/stdout.txt" 2>"$SCRATCH/stderr.txt" &
PROGRAM_PID=$!

# Cells are 10 x 20; panel 3 covers x 200..599, y 100..419.
BOX_AREA="390 255 20 10"   # inside panel 3, clear of its texts (box_shown)
TITLE_X=100 TITLE_Y=8      # the title bar
title_shown() { ! is_black "$1" $TITLE_X $TITLE_Y; }

wait_for_window
# No window manager: focus follows the pointer, kept inside the window
# over the title bar, off the chart.
xdotool mousemove 700 8

# Enter past the splash and the start-up boxes until the chart stands
# (Enter means nothing on the chart).
at_chart=
for _ in $(seq 20); do
    running || fail "program ended before the chart"
    shot chart
    if title_shown chart && ! box_shown chart; then at_chart=1; break; fi
    xdotool key Return
    wait_idle
done
[ -n "$at_chart" ] || fail "the chart never came"

# x means nothing on the chart: every press is one more turn of the wait.
# The presses come in rounds, each from two senders at once, with a pause
# between rounds: the library reads only so many X events at a time, and
# an unbounded backlog would stall its input on its own.
ROUNDS=20 SENDERS=2 PER_SENDER=750
args=()
for _ in $(seq $PER_SENDER); do args+=(x); done
start=$(date +%s)
for _ in $(seq $ROUNDS); do
    senders=()
    for _ in $(seq $SENDERS); do
        xdotool key --delay 0 "${args[@]}" 2>/dev/null &
        senders+=($!)
    done
    for pid in "${senders[@]}"; do
        wait "$pid" || fail "xdotool could not send the keys"
    done
    sleep 0.2
done
echo "sent $(( ROUNDS * SENDERS * PER_SENDER )) keys in $(( $(date +%s) - start )) s"
running || fail "the program ended during the burst"

# The program may still be working through the burst (on one processor
# it lags far behind): wait until it waits for input again, then Esc.  An
# Esc that still meets the backlog is typed ahead and dropped, so Esc is
# sent again, a second apart, until the question shows (within 60 s);
# only a keyboard that no longer answers any of them fails.
t0=$(date +%s)
wait_idle 120
question=
for _ in $(seq 60); do
    xdotool key Escape
    for _ in $(seq 5); do
        running || fail "program ended while waiting for the exit question"
        shot question
        if box_shown question; then question=1; break 2; fi
        sleep 0.2
    done
done
echo "question after $(( $(date +%s) - t0 )) s"
[ -n "$question" ] || fail "no exit question after the burst: the keyboard no longer answers"
xdotool key n
wait_idle
xdotool key y
wait_program 20
[ "$STATUS" -eq 0 ] || fail "exit ended with status $STATUS"
echo "ok: a burst of keys, then Esc still opens the exit question"
