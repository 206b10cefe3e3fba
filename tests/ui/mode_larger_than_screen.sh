#!/bin/bash
# Started with "1280 32" on a 1024x768 screen, the program does not set a
# mode larger than the screen (whose frame the library would centre on
# the screen, its menus and edges cut off): it falls back to 640x480 at
# 32 bits, no window of it is larger than the screen, and the 640x480
# frame lies whole on the screen, where the library puts it, exactly as
# a run with "32" on a 640x480 screen shows it.  (1280x1024 on a screen
# of that size is large_screen_direct.sh.)
source "$(dirname "$0")/common.bash"

S=$SCRATCH
{
    script_start_held_cursor
    echo "idle 20"
    pause "$S" chart
    echo "key Esc n y"
} >"$S/script.txt"

# run NAME SCREEN_W SCREEN_H ARGS...: the chart after the start-up on a
# screen of that size, screenshot NAME; WINDOWS, the program's windows
# as "W H X Y" lines (size, position on the screen).
run() {
    local name=$1
    start_xvfb "$2" "$3"
    shift 3
    rm -f "$S/chart.ready" "$S/chart.go"
    (cd "$S" && KORVELIN_SCRIPT="$S/script.txt" exec "$KORVELIN" "$@" \
        >"$S/$name.out" 2>&1) &
    PROGRAM_PID=$!
    wait_for_file "$S/chart.ready"
    settled_shot "$name"
    # Below the root: "0x... name: (class)  WxH+x+y  +X+Y".
    WINDOWS=$(xwininfo -root -tree |
        sed -n 's/^ *0x[0-9a-f]* .*  \([0-9]*\)x\([0-9]*\)+-\{0,1\}[0-9]*+-\{0,1\}[0-9]*  +\(-\{0,1\}[0-9]*\)+\(-\{0,1\}[0-9]*\)$/\1 \2 \3 \4/p')
    echo "$name: windows (w h x y): $(echo "$WINDOWS" | tr '\n' ';')"
    touch "$S/chart.go"
    wait_program 20
    [ "$STATUS" -eq 0 ] || fail "$name: ended with status $STATUS"
    stop_xvfb
}

run small 640 480 32
run refused 1024 768 1280 32
while read -r w h x y; do
    [ "$w" -le 1024 ] && [ "$h" -le 768 ] && [ "$x" -ge 0 ] && [ "$y" -ge 0 ] ||
        fail "1280 on a 1024x768 screen: a window of $w x $h at ($x, $y)"
done <<<"$WINDOWS"
read -r _ _ x y <<<"$(grep '^640 480 ' <<<"$WINDOWS" | tail -1)"
[ -n "$y" ] || fail "1280 on a 1024x768 screen: no 640x480 frame"
[ $((x + 640)) -le 1024 ] && [ $((y + 480)) -le 768 ] ||
    fail "the 640x480 frame at ($x, $y) reaches past the screen"
convert "$S/refused.png" -crop "640x480+$x+$y" +repage "$S/refused-frame.png"
n=$(compare -metric AE "$S/small.png" "$S/refused-frame.png" null: 2>&1 | cut -d' ' -f1)
[ "$n" = 0 ] || fail "the 640x480 fall-back's frame at ($x, $y) differs from a 640x480 run in $n pixels"
echo "ok: 1280x1024 on a 1024x768 screen falls back to 640x480, the whole frame on the screen at ($x, $y)"
