#!/bin/bash
# F1 in the chart opens the help window on the chart's topic, at 640x480x8
# and at 1280x1024x32 with a back buffer: the title in red and the lines in
# blue inside the window, a link followed by key and by a click on its
# button, back along the way with Esc and with the "ESC  Back" button, and
# F1 closing the window onto the chart as it was.  Then on the PLANET page
# F1 on BRIGHTNESS H shows that row's topic, a click inside the window
# over a settings row beneath it does nothing, and F1 leaves the page as
# it was; on the LOCATION page F1 shows OBSERVATORY's topic; back in the
# chart with the telescope view on, F1 shows the view's topic.
source "$(dirname "$0")/common.bash"

S=$SCRATCH

# check NAME [SAME|CHANGED OTHER LIMIT WHY]...: the screenshot NAME taken when
# the script is ready, compared with earlier ones (SAME: fewer than LIMIT
# pixels differ; CHANGED: more).  The caller lets the script go on.
check() {
    local name=$1
    shift
    ready_shot "$name"
    while [ $# -ge 4 ]; do
        local n
        n=$(shots_differ "$2" "$name")
        if [ "$1" = SAME ]; then
            [ "$n" -lt "$3" ] || fail "$W: $4 ($n pixels differ from $2)"
        else
            [ "$n" -gt "$3" ] || fail "$W: $4 (only $n pixels differ from $2)"
        fi
        shift 4
    done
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
# Off the chart first: over it the chart's cursor follows the pointer on
# every key, F1 included.
move 1 1
idle 20
key F1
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
key T
idle 5
key F1
mark $S/help_scope.ready
wait-file $S/help_scope.go
key F1
key T
key Esc n y
SCRIPT
    (cd "$S" && KORVELIN_SCRIPT="$S/script.txt" exec "$KORVELIN" "$@" >"$S/stdout.txt" 2>"$S/stderr.txt") &
    PROGRAM_PID=$!

    local x0=$((10 * cw)) y0=$((8 * ch)) ww=$((58 * cw)) wh=$((16 * ch)) n
    W=$w
    check chart
    cp "$S/chart.png" "$S/chart_${w}.png"
    go_on chart

    check topic
    cp "$S/topic.png" "$S/help_chart_${w}.png"
    # "SKY CHART" in red, font 7, at the window's corner + 4 (a red dark
    # enough to stand 3:1 from the window's grey).
    n=$(count_pixels topic "$((x0 + 4))" "$((y0 + 4))" 80 12 110 255 0 20 0 20)
    [ "$n" -gt 40 ] || fail "$w: no red title at the window's corner ($n pixels)"
    # Its lines in blue, from 20 pixels below the corner, inside the window.
    n=$(count_pixels topic "$x0" "$((y0 + 20))" "$ww" "$((wh - 20))" 0 20 0 20 240 255)
    [ "$n" -gt 1500 ] || fail "$w: no blue help lines ($n pixels)"
    n=$(count_pixels topic 0 "$((y0 + wh))" "$w" "$((h - y0 - wh))" 0 20 0 20 240 255)
    [ "$n" -eq 0 ] || fail "$w: help text below the window ($n pixels)"
    go_on topic

    # The pointer stands on the button clicked last: up to 80 pixels.
    check linked CHANGED topic 500 "key 1 did not follow the link"
    go_on linked
    check back SAME topic 50 "Esc did not come back to the chart's topic"
    go_on back
    check clicked CHANGED topic 500 "the second link's button did nothing" \
        CHANGED linked 500 "the second button showed the first link"
    go_on clicked
    check clicked_back SAME topic 200 "ESC  Back did not come back"
    go_on clicked_back
    check closed SAME chart 200 "the chart is not as it was after F1"
    go_on closed

    check planet
    go_on planet
    check help_planet CHANGED topic 500 "the PLANET row shows the chart's topic"
    cp "$S/help_planet.png" "$S/help_planet_${w}.png"
    n=$(count_pixels help_planet "$((x0 + 4))" "$((y0 + 4))" 80 12 110 255 0 20 0 20)
    [ "$n" -gt 40 ] || fail "$w: no title on the PLANET row's topic ($n pixels)"
    go_on help_planet
    check row_click SAME help_planet 50 "a click over a row beneath the window acted"
    go_on row_click
    check planet_closed SAME planet 200 "the PLANET page is not as it was after F1"
    go_on planet_closed
    check help_location CHANGED help_planet 500 "LOCATION shows the PLANET topic"
    cp "$S/help_location.png" "$S/help_location_${w}.png"
    go_on help_location
    # In the chart with the telescope view on, F1 opens the view's topic.
    check help_scope CHANGED topic 500 "F1 in the telescope view shows the chart's topic" \
        CHANGED help_location 500 "F1 in the telescope view shows LOCATION's topic"
    cp "$S/help_scope.png" "$S/help_scope_${w}.png"
    # Its title, "TELESCOPE VIEW", is longer than "SKY CHART": more red.
    local chart_red scope_red
    chart_red=$(count_pixels topic "$((x0 + 4))" "$((y0 + 4))" "$((30 * cw))" "$ch" 110 255 0 20 0 20)
    scope_red=$(count_pixels help_scope "$((x0 + 4))" "$((y0 + 4))" "$((30 * cw))" "$ch" 110 255 0 20 0 20)
    [ "$scope_red" -gt $((chart_red * 5 / 4)) ] ||
        fail "$w: the telescope view's topic has the chart's title ($scope_red, $chart_red red pixels)"
    go_on help_scope

    wait_program 20
    [ "$STATUS" -eq 0 ] || fail "$w: exit status $STATUS"
    cleanup
    PROGRAM_PID=
    XVFB_PID=
}

run_mode 640 480 8 16 8 640
run_mode 1280 1024 16 32 32 1280 b
echo "ok: help over the chart at 640x480x8 and 1280x1024x32"
