#!/bin/bash
# The screen reached after a change equals the screen drawn fresh in the
# same state, at 640x480x8, 1024x768x32 and 1280x1024x32: a time change
# against a start at that time (the sidereal-time line), a row reached by
# Down from the top and by Up from the bottom (the help line), a list font
# stepped through Huge and Micro back to Normal against the page opened
# fresh (the list box and the choice caption), F2 on LOCATION after an
# edit of the place's CITY against the page opened again (the place
# list), and a question whose file name is
# longer than its box against the screen before it opened.  Nothing of
# the chart's status line or of the help line lies on the last pixel row.
# The program runs from a directory whose path is over 50 characters long.
source "$(dirname "$0")/common.bash"

S=$SCRATCH
HERE=$(dirname "$KORVELIN")
PROGRAM_DIR="$S/a-program-directory-whose-path-is-long/and-longer-still-for-the-box"
mkdir -p "$PROGRAM_DIR"
# fresh_program_dir: the program and its data as built, again before each
# start (F2 on LOCATION rewrites place.txt).
fresh_program_dir() {
    local f
    rm -rf "$PROGRAM_DIR"
    mkdir -p "$PROGRAM_DIR"
    for f in "$HERE"/korvelin "$HERE"/*.dat "$HERE"/*.bin "$HERE"/*.hlp "$HERE"/*.CFG \
             "$HERE"/*.txt "$HERE"/kvlskin.* "$HERE"/starbmp.pcx; do
        [ -e "$f" ] && cp "$f" "$PROGRAM_DIR/"
    done
}
[ ${#PROGRAM_DIR} -ge 50 ] || fail "program directory too short"

# same NAME_A NAME_B CELL_H: the two screenshots agree pixel for pixel,
# leaving out the title bar's clock (row 0) and the Julian Day line on
# row 3, which show the clock and the chart's date, not the state compared.
same() {
    local w h
    read -r w h < <(identify -format '%w %h' "$S/$1.png")
    same_except "$1" "$2" "0,0 $((w - 1)),$(($3 - 1))" "0,$((3 * $3)) $((w - 1)),$((4 * $3 - 1))"
}

# last_row_dark NAME: the screenshot's last pixel row is black.
last_row_dark() {
    local w h lit
    read -r w h < <(identify -format '%w %h' "$S/$1.png")
    lit=$(count_pixels "$1" 0 $((h - 1)) "$w" 1 1 255 0 255 0 255)
    lit=$((lit + $(count_pixels "$1" 0 $((h - 1)) "$w" 1 0 0 1 255 0 255)))
    lit=$((lit + $(count_pixels "$1" 0 $((h - 1)) "$w" 1 0 0 0 0 1 255)))
    [ "$lit" -eq 0 ] || fail "$1: $lit lit pixels on the last row"
}

# run TAG CLOCK WIDTH HEIGHT ARGS... < script body: one program start
# from a fresh program directory, the device script's pauses named TAG-*.
run() {
    fresh_program_dir
    run_with_pauses "$1" "$PROGRAM_DIR/korvelin" "${@:2}"
}

DOWN15="key Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down"

# check_size WIDTH HEIGHT CELL_H ARGS...
check_size() {
    local w=$1 h=$2 ch=$3
    shift 3
    local t="${w}x${h}"
    local up8="key Up Up Up Up Up Up Up Up"
    local down14="key Down Down Down Down Down Down Down Down Down Down Down Down Down Down"
    # Changes, all at the clock's 21:30.
    run "$t-a" "2026-03-01 21:30:00" "$w" "$h" "$@" <<EOF
idle 5
pause chart
key alt+l
key Down Down Down Down Down Down Down Down Down Down Down
idle 5
pause month
key alt+p
$down14
key Enter
key Enter
key Enter
key Enter
key Enter
key Enter
idle 5
pause font
key alt+f
key Down Down Down Down Down Down Down Down Down Down
key alt+l
key alt+f
idle 5
pause before-question
key Enter
idle 5
pause question
key n
idle 5
pause after-question
key alt+l
$up8
key Enter
key Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace K e w
key Enter
key F2
idle 5
pause place
key Esc
key alt+l
idle 5
pause place-again
key Esc
key Esc n y
EOF
    # The same states reached the other way, or drawn fresh.
    run "$t-b" "2026-03-01 21:30:00" "$w" "$h" "$@" <<EOF
key alt+l
key Up Up Up Up Up
idle 5
pause month
key alt+p
$down14
key Esc
key alt+p
idle 5
pause font
key Esc n y
EOF
    # A time change from 21:30 to 20:30, and a start at 20:30.
    run "$t-c" "2026-03-01 21:30:00" "$w" "$h" "$@" <<EOF
key alt+l
key Down Down Down Down Down Down Down Down Down Down Down Down Down
key Enter
key Backspace Backspace Backspace 2 0
key Enter
key Down Down
key Enter
key y
idle 5
pause time
key Esc
idle 5
pause time-chart
key Esc n y
EOF
    run "$t-d" "2026-03-01 20:30:00" "$w" "$h" "$@" <<EOF
key alt+l
$DOWN15
key Enter
key y
idle 5
pause time
key Esc
idle 5
pause time-chart
key Esc n y
EOF
    same "$t-a-month" "$t-b-month" "$ch"
    same "$t-a-font" "$t-b-font" "$ch"
    same "$t-a-place" "$t-a-place-again" "$ch"
    same "$t-c-time" "$t-d-time" "$ch"
    same "$t-c-time-chart" "$t-d-time-chart" "$ch"
    same "$t-a-before-question" "$t-a-after-question" "$ch"
    # The question's box took the long file name whole: it is wider than
    # its own 40 cells and what it drew lies within the screen.
    local box
    box=$(convert "$S/$t-a-before-question.png" "$S/$t-a-question.png" -compose difference \
        -composite -threshold 0 -format '%@' info:)
    [ "${box%%x*}" -gt $((40 * w / 80)) ] || fail "$t: the question's box stayed narrow ($box)"
    for name in a-chart a-month c-time-chart b-font; do
        last_row_dark "$t-$name"
    done
}

check_size 640 480 16
check_size 1024 768 24 32 1024
check_size 1280 1024 32 32 1280
echo "ok: screens after changes equal the screens drawn fresh at three sizes"
