#!/bin/bash
# Started with "1024 16 b" and driven by a device script: the splash shows
# the mode line, the start-up boxes, the main frame; Esc, N, N stays in the
# chart; Esc, N, Y ends with status 0.  Screenshots are taken while the
# program waits (the script waits for a file the test creates).
source "$(dirname "$0")/common.bash"

start_xvfb 1024 768
S=$SCRATCH
cat >"$S/script.txt" <<SCRIPT
clock 2026-03-01 21:30:00
mark $S/splash.ready
wait-file $S/splash.go
key Enter
mark $S/error_box.ready
wait-file $S/error_box.go
key Enter
mark $S/message_box.ready
wait-file $S/message_box.go
key Enter
mark $S/chart.ready
wait-file $S/chart.go
key Esc
mark $S/question1.ready
wait-file $S/question1.go
key n
mark $S/question2.ready
wait-file $S/question2.go
key n
mark $S/stayed.ready
wait-file $S/stayed.go
key Esc n y
SCRIPT

# The optional logo is read by plain name from the current directory.
convert -size 64x32 xc:'rgb(0,200,0)' BMP3:"$S/kvllogo.bmp" || fail "cannot make a logo"
(cd "$S" && KORVELIN_SCRIPT="$S/script.txt" exec "$KORVELIN" 1024 16 b >"$S/stdout.txt" 2>"$S/stderr.txt") &
PROGRAM_PID=$!

# The splash screen at cx = 1024 / 3 = 341, cy = 384.
ready_shot splash
# Banner (250, 250, 0) at (cx + 13, cy + 2); at 16 bits 250 reads back as 255 or 250.
n=$(count_pixels splash 340 380 400 30 240 255 240 255 0 20)
[ "$n" -gt 30 ] || fail "splash: no yellow banner ($n pixels)"
# The mode line "Res: 1024 x 768, 16 bit colour." in (200, 0, 0) at (cx + 14, cy + 65).
n=$(count_pixels splash 340 445 400 30 190 210 0 10 0 10)
[ "$n" -gt 60 ] || fail "splash: no mode line ($n red pixels)"
read -r left right <<<"$(x_extent splash 340 445 400 30 190 210 0 10 0 10)"
[ "$left" -ge 355 ] && [ "$left" -le 358 ] || fail "splash: mode line starts at $left"
# 31 characters of font 0: its width must fit that length, not a shorter line.
width=$((right - left))
[ "$width" -ge 140 ] && [ "$width" -le 200 ] || fail "splash: mode line $width pixels wide"
# "Press a key to continue." in (0, 250, 250) at (cx + 23, cy + 108).
n=$(count_pixels splash 340 488 400 24 0 10 240 255 240 255)
[ "$n" -gt 40 ] || fail "splash: no prompt ($n pixels)"
# The logo, centred, its top at row 4: x 480..543, y 96..127.
[ "$(count_pixels splash 480 96 64 32 0 10 190 210 0 10)" -eq 2048 ] || fail "splash: logo not at (480, 96)"
[ "$(count_pixels splash 470 86 84 52 0 10 190 210 0 10)" -eq 2048 ] || fail "splash: logo larger than itself"
# Nothing of the frame yet: the title bar is black.
is_black splash 200 10 || fail "splash: title bar drawn too early"
go_on splash

# Panel 3 (column 20, row 5, 40 x 16 cells of 12 x 24): x 240..719, y 120..503.
ready_shot error_box
is_black error_box 480 300 && fail "error box not shown"
is_black error_box 200 10 || fail "error box: frame drawn before it"
go_on error_box

ready_shot message_box
is_black message_box 480 300 && fail "message box not shown"
is_black message_box 200 10 && fail "message box: no title bar"
go_on message_box

ready_shot chart
is_black chart 480 300 || fail "chart: a box is still shown"
is_black chart 200 10 && fail "chart: no title bar"
# The menu tabs of row 2 (y 48..71) are drawn.
n=$(count_pixels chart 12 50 900 20 150 255 150 255 150 255)
[ "$n" -gt 1000 ] || fail "chart: no menu tabs ($n light pixels)"
go_on chart

ready_shot question1
is_black question1 480 300 && fail "first exit question not shown"
go_on question1
ready_shot question2
is_black question2 480 300 && fail "second exit question not shown"
go_on question2

ready_shot stayed
running || fail "the program ended after Esc, N, N"
is_black stayed 480 300 || fail "after Esc, N, N the chart is not back"
# The chart screen is what it was before the questions.
diff_pixels=$(compare -metric AE -fuzz 2% "$S/chart.png" "$S/stayed.png" null: 2>&1 | cut -d' ' -f1)
[ "$diff_pixels" -lt 2000 ] || fail "after Esc, N, N the screen differs in $diff_pixels pixels"
go_on stayed

wait_program 20
[ "$STATUS" -eq 0 ] || fail "Esc, N, Y ended with status $STATUS"
echo "ok: splash, boxes, chart, Esc N N stays, Esc N Y ends with 0"
