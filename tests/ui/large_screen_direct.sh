#!/bin/bash
# Started with "1280 32", drawing straight to the screen, driven by a device
# script: the mode line, cells of 16 x 32, the clock inside its box, the
# pointer drawn and taken away, a right click asking to exit, the
# question's background ramp staying in its own colours over the tall
# panel, and N, Y ending with status 0.
source "$(dirname "$0")/common.bash"

start_xvfb 1280 1024
S=$SCRATCH
cat >"$S/script.txt" <<SCRIPT
clock 2026-03-01 21:30:00
move 1 1
mark $S/splash.ready
wait-file $S/splash.go
key Enter
key Enter
key Enter
move 640 940
idle 20
mark $S/pointer.ready
wait-file $S/pointer.go
move 5 900
idle 20
mark $S/moved.ready
wait-file $S/moved.go
rclick 600 400
idle 20
mark $S/question.ready
wait-file $S/question.go
key n y
SCRIPT

(cd "$S" && KORVELIN_SCRIPT="$S/script.txt" exec "$KORVELIN" 1280 32 >"$S/stdout.txt" 2>"$S/stderr.txt") &
PROGRAM_PID=$!

step() {
    wait_for_file "$S/$1.ready"
    ready_to_shoot "$1"
}
go() {
    touch "$S/$1.go"
}

# Splash at cx = 1280 / 3 = 426, cy = 512: "Res: 1280 x 1024, 32 bit colour."
# in (200, 0, 0) at (cx + 14, cy + 65).
step splash
n=$(count_pixels splash 430 570 400 30 195 205 0 5 0 5)
[ "$n" -gt 60 ] || fail "splash: no mode line ($n red pixels)"
read -r left _ <<<"$(x_extent splash 430 570 400 30 195 205 0 5 0 5)"
[ "$left" -ge 440 ] && [ "$left" -le 443 ] || fail "splash: mode line starts at $left"
# The clock box at 77 x 16 - 160 = 1072, rows 4 to 12, in slot 250
# (92, 132, 228); its text in slot 1 (0, 0, 120) stays inside it.
[ "$(pixel splash 1222 4)" = "92 132 228" ] || fail "clock box: $(pixel splash 1222 4)"
n=$(count_pixels splash 1072 4 157 9 0 0 0 0 115 125)
[ "$n" -gt 60 ] || fail "clock: no text in the box ($n pixels)"
n=$(count_pixels splash 1060 13 180 20 0 0 0 0 115 125)
[ "$n" -eq 0 ] || fail "clock: $n text pixels below the box"
go splash

# The frame in cells of 16 x 32: the FILE tab's light top edge at (16, 64),
# the "Cat" side button (zone 21: column 77, row 6) at x 1234, y 192.
step pointer
[ "$(pixel pointer 20 64)" = "252 252 252" ] || fail "FILE tab edge: $(pixel pointer 20 64)"
[ "$(pixel pointer 15 64)" = "0 0 0" ] || fail "left of the FILE tab: $(pixel pointer 15 64)"
[ "$(pixel pointer 1240 192)" = "252 252 252" ] || fail "Cat button edge: $(pixel pointer 1240 192)"
# The pointer at (640, 940), below the chart (whose stars would stand
# behind it): outline in slot 20 (76, 76, 76) down its left column, fill
# in slot 15 (252, 252, 252).
[ "$(pixel pointer 640 943)" = "76 76 76" ] || fail "pointer outline: $(pixel pointer 640 943)"
[ "$(pixel pointer 642 945)" = "252 252 252" ] || fail "pointer fill: $(pixel pointer 642 945)"
go pointer

step moved
n=$(count_pixels moved 630 930 30 30 1 255 0 255 0 255)
[ "$n" -eq 0 ] || fail "the pointer left $n pixels behind"
[ "$(pixel moved 7 903)" = "252 252 252" ] || fail "pointer not drawn at (5, 900)"
go moved

# The right click asks the first exit question on panel 3 (x 320..959,
# y 160..671).  Its 63 bands of 8 pixels: the lowest ones are the pink of
# the question's ramp, not the message boxes' green.
step question
n=$(count_pixels question 400 650 400 16 150 255 0 80 90 200)
[ "$n" -gt 5000 ] || fail "question: bottom bands not pink ($n pixels)"
n=$(count_pixels question 324 164 632 504 0 160 180 255 0 160)
[ "$n" -eq 0 ] || fail "question: $n green pixels in its background"
go question

wait_program 20
[ "$STATUS" -eq 0 ] || fail "N, Y ended with status $STATUS"
echo "ok: 1280x1024 at 32 bits: mode line, cells, clock, pointer, right click, ramp, exit"
