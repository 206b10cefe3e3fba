#!/bin/bash
# F1 in the chart opens the help window on the chart's topic, at 640x480x8
# and at 1280x1024x32 with a back buffer: the title in red and the lines in
# blue inside the window, a link followed by key and by a click on its
# button, back along the way with Esc and with the "ESC  Back" button, and
# F1 closing the window onto the chart as it was.  Then on the PLANET page
# F1 on BRIGHTNESS H shows that row's topic, a click inside the window
# over a settings row beneath it does nothing, and F1 leaves the page as
# it was; on the LOCATION page F1 shows OBSERVATORY's topic.
source "$(dirname "$0")/common.bash"

S=$SCRATCH

step() {
    wait_for_file "$S/$1.ready"
    sleep 0.4
    shot "$1"
}
go() {
    touch "$S/$1.go"
}
# differs A B: pixels in which two screenshots differ.
differs() {
    compare -metric AE "$S/$1.png" "$S/$2.png" null: 2>&1 | cut -d' ' -f1
}

# run_mode WIDTH HEIGHT CELL_W CELL_H ARGS...
run_mode() {
    local w=$1 h=$2 cw=$3 ch=$4
    shift 4
    start_xvfb "$w" "$h"
    rm -f "$S"/*.ready "$S"/*.go
    # The help window: columns 10 to 67, rows 8 to 23; its buttons on row 22
    # at columns 12, 26 and 40.
    cat >"$S/script.txt" <<SCRIPT
clock 2026-03-01 21:30:00
move 1 1
key Enter
key Enter
key Enter
mark $S/chart.ready
wait-file $S/chart.go
key F1
mark $S/topic.ready
wait-file $S/topic.go
key 1
mark $S/linked.ready
wait-file $S/linked.go
key Esc
mark $S/back.ready
wait-file $S/back.go
click-cell 28 22
mark $S/clicked.ready
wait-file $S/clicked.go
click-cell 42 22
mark $S/clicked_back.ready
wait-file $S/clicked_back.go
key F1
move 1 1
idle 20
mark $S/closed.ready
wait-file $S/closed.go
key alt+p
key Down Down Down
mark $S/planet.ready
wait-file $S/planet.go
key F1
mark $S/help_planet.ready
wait-file $S/help_planet.go
click-cell 11 12
move 1 1
idle 20
mark $S/row_click.ready
wait-file $S/row_click.go
key F1
mark $S/planet_closed.ready
wait-file $S/planet_closed.go
key alt+l
key F1
mark $S/help_location.ready
wait-file $S/help_location.go
key F1
key Esc
key Esc n y
SCRIPT
    (cd "$S" && KORVELIN_SCRIPT="$S/script.txt" exec "$KORVELIN" "$@" >"$S/stdout.txt" 2>"$S/stderr.txt") &
    PROGRAM_PID=$!

    local x0=$((10 * cw)) y0=$((8 * ch)) ww=$((58 * cw)) wh=$((16 * ch)) n
    step chart
    cp "$S/chart.png" "$S/chart_${w}.png"
    go chart

    step topic
    cp "$S/topic.png" "$S/help_chart_${w}.png"
    # "SKY CHART" in red, font 7, at the window's corner + 4.
    n=$(count_pixels topic "$((x0 + 4))" "$((y0 + 4))" 80 12 240 255 0 20 0 20)
    [ "$n" -gt 40 ] || fail "$w: no red title at the window's corner ($n pixels)"
    # Its lines in blue, from 20 pixels below the corner, inside the window.
    n=$(count_pixels topic "$x0" "$((y0 + 20))" "$ww" "$((wh - 20))" 0 20 0 20 240 255)
    [ "$n" -gt 1500 ] || fail "$w: no blue help lines ($n pixels)"
    n=$(count_pixels topic 0 "$((y0 + wh))" "$w" "$((h - y0 - wh))" 0 20 0 20 240 255)
    [ "$n" -eq 0 ] || fail "$w: help text below the window ($n pixels)"
    go topic

    step linked
    [ "$(differs topic linked)" -gt 500 ] || fail "$w: key 1 did not follow the link"
    go linked
    step back
    [ "$(differs topic back)" -lt 50 ] || fail "$w: Esc did not come back to the chart's topic"
    go back
    step clicked
    [ "$(differs topic clicked)" -gt 500 ] || fail "$w: the second link's button did nothing"
    [ "$(differs linked clicked)" -gt 500 ] || fail "$w: the second button showed the first link"
    go clicked
    step clicked_back
    [ "$(differs topic clicked_back)" -lt 200 ] || fail "$w: ESC  Back did not come back"
    go clicked_back
    step closed
    [ "$(differs chart closed)" -lt 200 ] || fail "$w: the chart is not as it was after F1"
    go closed

    step planet
    go planet
    step help_planet
    cp "$S/help_planet.png" "$S/help_planet_${w}.png"
    n=$(count_pixels help_planet "$((x0 + 4))" "$((y0 + 4))" 80 12 240 255 0 20 0 20)
    [ "$n" -gt 40 ] || fail "$w: no title on the PLANET row's topic ($n pixels)"
    [ "$(differs topic help_planet)" -gt 500 ] || fail "$w: the PLANET row shows the chart's topic"
    go help_planet
    step row_click
    [ "$(differs help_planet row_click)" -lt 50 ] || fail "$w: a click over a row beneath the window acted"
    go row_click
    step planet_closed
    [ "$(differs planet planet_closed)" -lt 200 ] || fail "$w: the PLANET page is not as it was after F1"
    go planet_closed
    step help_location
    cp "$S/help_location.png" "$S/help_location_${w}.png"
    [ "$(differs help_planet help_location)" -gt 500 ] || fail "$w: LOCATION shows the PLANET topic"
    go help_location

    wait_program 20
    [ "$STATUS" -eq 0 ] || fail "$w: exit status $STATUS"
    cleanup
    PROGRAM_PID=
    XVFB_PID=
}

run_mode 640 480 8 16 8 640
run_mode 1280 1024 16 32 32 1280 b
echo "ok: help over the chart at 640x480x8 and 1280x1024x32"
