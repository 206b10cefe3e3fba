#!/bin/bash
# A click on a button of the telescope panel belongs to the panel alone,
# at 640x480x8 and 1280x1024x32: with the cursor free to follow the
# pointer, clicks on the buttons that move no part of the view (pause,
# tracker, inch, jog, slew, the four slew arrows, the jog and inch
# arrows) leave the chart's status line as it was, and F4 afterwards
# zooms in where the cursor stood before the clicks: the screen equals
# that of F4 pressed without them.
source "$(dirname "$0")/common.bash"

S=$SCRATCH

# Buttons of the built-in skin (element: x y w h in the skin), whose
# face stands at the chart's top left.
BUTTONS=(
    "11 8 315 25 25" "12 40 320 40 20" "13 80 320 40 20" "14 120 320 40 20"
    "30 160 320 40 20" "26 235 265 25 25" "27 235 290 25 25" "28 210 315 25 25"
    "29 235 315 25 25" "32 12 226 20 20" "33 32 226 20 20" "34 195 250 20 20"
    "35 215 250 20 20"
)

# clicks_body CELL_W CELL_H CLICKS: the pointer off the chart, the view
# shown, a pause "scope", when CLICKS is 1 a click on every button of the
# table with a pause "button-E" after each, then the pointer off the
# chart again, F4, a pause "zoomed" and the exit.
clicks_body() {
    local cw=$1 ch=$2 b e bx by bw bh
    echo "move 1 1"
    echo "key T"
    echo "idle 5"
    echo "pause scope"
    if [ "$3" = 1 ]; then
        for b in "${BUTTONS[@]}"; do
            read -r e bx by bw bh <<<"$b"
            echo "click $((2 * cw + bx + bw / 2)) $((4 * ch + by + bh / 2))"
            echo "idle 5"
            echo "pause button-$e"
        done
    fi
    echo "move 1 1"
    echo "key F4"
    echo "idle 5"
    echo "pause zoomed"
    echo "key Esc n y"
}

# run TAG WIDTH HEIGHT CELL_W CELL_H CLICKS ARGS...: one start with the
# clicks_body, which ends well.
run() {
    local tag=$1 w=$2 h=$3
    run_with_pauses "$tag" "$KORVELIN" "2026-03-01 21:30:00" "$w" "$h" "${@:7}" \
        < <(clicks_body "$4" "$5" "$6")
    [ "$STATUS" -eq 0 ] || fail "$tag: ended with status $STATUS"
}

# status_line NAME HEIGHT: the status line's rows of a screenshot.
status_line() {
    convert "$S/$1.png" -crop "420x16+0+$(($2 - 16))" +repage "$S/$1-status.png"
}

# check_size WIDTH HEIGHT CELL_W CELL_H ARGS...
check_size() {
    local w=$1 h=$2 cw=$3 ch=$4 t="${1}x${2}" b e n
    shift 4
    run "$t-clicks" "$w" "$h" "$cw" "$ch" 1 "$@"
    run "$t-keys" "$w" "$h" "$cw" "$ch" 0 "$@"
    status_line "$t-clicks-scope" "$h"
    for b in "${BUTTONS[@]}"; do
        read -r e _ <<<"$b"
        status_line "$t-clicks-button-$e" "$h"
        [ "$(shots_differ "$t-clicks-scope-status" "$t-clicks-button-$e-status")" = 0 ] ||
            fail "$t: a click on button $e changed the status line"
    done
    n=$(shots_differ "$t-clicks-zoomed" "$t-keys-zoomed")
    [ "$n" = 0 ] || fail "$t: F4 after the clicks differs from F4 alone in $n pixels"
    n=$(shots_differ "$t-clicks-scope" "$t-clicks-zoomed")
    [ "$n" -gt 1000 ] || fail "$t: F4 did not zoom in ($n pixels changed)"
}

check_size 640 480 8 16
check_size 1280 1024 16 32 32 1280
echo "ok: clicks on the telescope panel leave the chart cursor where it was"
