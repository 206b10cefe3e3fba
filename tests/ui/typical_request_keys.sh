#!/bin/bash
# The road of a typical request by real key presses (xdotool), 640x480 at
# 8 bits: in the chart Alt+P opens PLANET; Down three times and Enter
# edit BRIGHTNESS H; a value out of its limits brings the OOPS box and
# Esc keeps the old value; a new H is typed and kept; F2 stores it in the
# object's record (the object chosen again shows it, another object
# its own H); F4 returns to the chart, whose cursor then stands on the
# object (F6 identifies it on row 27).  Then another object on PLANET,
# Alt+E, GENERATE EPHEM and Y: the ephemeris list fills; Alt+A, a
# distance, GENERATE: the appulse list fills; Esc back to the chart.
source "$(dirname "$0")/common.bash"

start_xvfb 640 480
unset KORVELIN_SCRIPT
(cd "$SCRATCH" && exec "$KORVELIN") >"$SCRATCH/stdout.txt" 2>"$SCRATCH/stderr.txt" &
PROGRAM_PID=$!

# Cells are 8 x 16.  The page's rows: label at column 1, value box at
# column 13 (x 104) of cell row 4 + r.  Panel 3 (boxes): x 160..479, y
# 80..335.
BOX_X=320 BOX_Y=208
H_BOX="104 113 68 14"        # BRIGHTNESS H's value box (row 3: y 112)
row_y() { echo $(( (4 + $1) * 16 + 8 )); }

wait_for_window
xdotool mousemove 630 470

# Each key waits until the program has taken the one before: a key that
# arrives while it still works is typed ahead and dropped.
alt() {
    xdotool keydown alt 2>/dev/null
    sleep 0.03
    xdotool key "$1" 2>/dev/null
    sleep 0.03
    xdotool keyup alt 2>/dev/null
    wait_idle
}
type_text() {
    local i
    for ((i = 0; i < ${#1}; i++)); do
        local c=${1:i:1}
        case $c in
            .) press period ;;
            -) press minus ;;
            *) press "$c" ;;
        esac
    done
}
rgb() { pixel "$1" "$2" "$3"; }
# crop NAME X Y W H: a region's pixels as text, to compare two shots.
crop() {
    convert "$SCRATCH/$1.png" -crop "${4}x${5}+$2+$3" +repage -depth 8 txt:- | tail -n +2
}
title_shown() { ! is_black "$1" 100 8; }
chart_shown() { title_shown "$1" && is_black "$1" $BOX_X $BOX_Y; }
# The page area is filled (not the black chart) and row 0's label is a button.
page_shown() { ! is_black "$1" $BOX_X $BOX_Y && ! is_black "$1" 40 "$(row_y 0)"; }
# A box over the page: the box's area (panel 3 inside its frame, right
# of the value boxes) differs from the page shot taken last by ref_page.
BOX_AREA="200 84 270 248"
ref_page() { crop "$1" $BOX_AREA >"$SCRATCH/page_area.txt"; }
box_over_page() { ! crop "$1" $BOX_AREA | cmp -s - "$SCRATCH/page_area.txt"; }
no_box_over_page() { crop "$1" $BOX_AREA | cmp -s - "$SCRATCH/page_area.txt"; }
# A box gone after a command that fills the page's list: the strip left of
# the list box, inside both the question and the progress box, is the
# page's again.
LEFT_AREA="192 160 15 170"
ref_left() { crop "$1" $LEFT_AREA >"$SCRATCH/left_area.txt"; }
no_box_left() { crop "$1" $LEFT_AREA | cmp -s - "$SCRATCH/left_area.txt"; }
# The line editor's box is filled with the caption colour, unlike the
# dark sunken value box.
EDITOR_FILL=
editor_open() { [ "$(rgb "$1" 160 118)" = "$EDITOR_FILL" ]; }

# Start-up: the splash, then every start-up box, answered with Enter.
sleep 1
for _ in $(seq 8); do
    press Return
    shot startup
    chart_shown startup && break
done
until_shown chart chart_shown

alt p
until_shown planet page_shown
ref_page planet
crop planet $H_BOX >"$SCRATCH/h_before.txt"

press Down; press Down; press Down
press Return
shot editor
EDITOR_FILL=$(rgb editor 110 118)
[ "$EDITOR_FILL" != "$(rgb planet 110 118)" ] || fail "Enter on BRIGHTNESS H opened no editor"
# 999 typed over the start of the value is out of -99..99: the OOPS box.
type_text 999
press Return
until_shown oops box_over_page
press Return               # the box goes, the editor opens again on the typed text
until_shown editor_again editor_open
press Escape               # give up: the old value stays
until_shown after_esc no_box_over_page
crop after_esc $H_BOX >"$SCRATCH/h_after_esc.txt"
cmp -s "$SCRATCH/h_before.txt" "$SCRATCH/h_after_esc.txt" || fail "Esc after OOPS changed H"

# A new H: Del empties the text from the cursor, 5.5 typed.
press Return
for _ in $(seq 10); do press Delete; done
type_text 5.5
press Return
until_shown new_h no_box_over_page
crop new_h $H_BOX >"$SCRATCH/h_new.txt"
cmp -s "$SCRATCH/h_before.txt" "$SCRATCH/h_new.txt" && fail "the new H is not shown"
press F2                   # stored in the record, its place computed again

# FILE NUMBER (row 0) entered again as it stands: the object is read
# back from its record, which F2 gave the new H.  Another object then
# shows its own H.
press Up; press Up; press Up
press Return
press Return
shot first_again
crop first_again $H_BOX >"$SCRATCH/h_again.txt"
cmp -s "$SCRATCH/h_new.txt" "$SCRATCH/h_again.txt" || fail "F2 did not keep the new H in the record"
press Return
for _ in $(seq 10); do press Delete; done
type_text 9
press Return
shot other_object
crop other_object $H_BOX >"$SCRATCH/h_other.txt"
cmp -s "$SCRATCH/h_new.txt" "$SCRATCH/h_other.txt" && fail "object 9 shows the same H"

# The pointer off the chart, so that it does not take the cursor along.
xdotool mousemove 630 400
sleep 0.2
press F4
until_shown after_f4 chart_shown
# The chart's cursor stands on the object: F6 names it on text row 27
# (y 432..447), below the chart.
press F6
shot identified
n=$(count_pixels identified 8 432 400 16 40 255 0 255 0 255)
[ "$n" -gt 50 ] || fail "F6 after F4 identifies no object ($n pixels on row 27)"

# Another object, its ephemeris, and the appulse search.
alt p
until_shown planet2 page_shown
press Return
for _ in $(seq 10); do press Delete; done
type_text 12
press Return
alt e
until_shown ephemeris page_shown
ref_page ephemeris
# NUMBER 5, INTERVAL 1 day, START JDAY 2461100.5, then GENERATE EPHEM.
edit_row() {
    press Return
    for _ in $(seq 10); do press Delete; done
    type_text "$1"
    press Return
}
edit_row 5
press Down
edit_row 1
press Down
edit_row 2461100.5
press Down; press Down; press Down
shot ephemeris_filled
ref_page ephemeris_filled
ref_left ephemeris_filled
press Return
until_shown ephem_question box_over_page
press y
until_shown ephem_done no_box_left
# The ephemeris list holds the object's rows now.
LIST_ROWS="216 100 414 100"
lists_differ() { ! cmp -s <(crop "$1" $LIST_ROWS) <(crop "$2" $LIST_ROWS); }
lists_differ ephemeris_filled ephem_done || fail "GENERATE EPHEM left the ephemeris list as it was"
alt a
until_shown appulse page_shown
ref_page appulse
press Down
edit_row 0.1               # DISTANCE Deg.
press Down; press Down
shot appulse_set
ref_left appulse_set
press Return
until_shown appulse_done no_box_left
lists_differ appulse_set appulse_done || fail "GENERATE left the appulse list empty"
running || fail "the program ended during the appulse search"
press Escape
until_shown back_to_chart chart_shown

press Escape
press n
press y
wait_program 20
[ "$STATUS" -eq 0 ] || fail "exit ended with status $STATUS"
echo "ok: Alt+P, H edited with OOPS and Esc, new H kept, F2 stored, F4, ephemeris, appulses"
