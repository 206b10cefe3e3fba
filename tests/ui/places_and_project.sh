#!/bin/bash
# The shipped observatory list and default project: started with them at
# 640x480x8 and at 1280x1024x32, the status line on row 1 names the
# project's place (Greenwich) in its green from x 10, and ends before
# column 56.  Then on LOCATION: OBSERVATORY 12 (Maunakea), F2 saves the
# places and makes it active, the exit saves the project; started again,
# Maunakea is the active place.  Likewise a place picked by its letter on
# the LOCATION list.  The program runs from a directory of its
# own, with the shipped place.txt and kvl001.CFG copied there and the
# read-only data linked, so nothing it writes reaches the build.
source "$(dirname "$0")/common.bash"

S=$SCRATCH
make_run_dir
cp "$SOURCE_DATA/place.txt" "$SOURCE_DATA/kvl001.CFG" "$RUN/"

# run_to_chart NAME ARGS...: starts the program, answers the start-up
# boxes, takes the screenshot NAME of the chart, then exits without saving.
run_to_chart() {
    local name=$1
    shift
    cat >"$S/$name.txt" <<SCRIPT
clock 2026-03-01 21:30:00
key Enter
key Enter
key Enter
idle 20
mark $S/$name.ready
wait-file $S/$name.go
key Esc n y
SCRIPT
    (cd "$S" && KORVELIN_SCRIPT="$S/$name.txt" exec "$RUN/korvelin" "$@" >"$S/$name.out" 2>&1) &
    PROGRAM_PID=$!
    ready_shot "$name"
    go_on "$name"
    wait_program 20
    [ "$STATUS" -eq 0 ] || fail "$name: ended with status $STATUS"
}

# status_check NAME CELL_W CELL_H: the status text's green pixels lie on
# row 1 between x 10 and column 56, as wide as its text.
status_check() {
    local name=$1 cw=$2 ch=$3
    local top=$((ch + 5)) bottom=$((2 * ch - 1)) end=$((56 * cw))
    local height=$((bottom - top + 1))
    # (80, 245, 53), or the nearest colour of the 8-bit palette.
    local n
    n=$(count_pixels "$name" 0 "$top" "$end" "$height" 40 120 200 255 0 100)
    [ "$n" -gt 150 ] || fail "$name: no status text on row 1 ($n green pixels)"
    local w=$(( $(identify -format %w "$S/$name.png") ))
    local beyond
    beyond=$(count_pixels "$name" "$end" "$top" $((w - end)) "$height" 40 120 200 255 0 100)
    [ "$beyond" -eq 0 ] || fail "$name: status text reaches past column 56 ($beyond pixels)"
    read -r left right <<<"$(x_extent "$name" 0 "$top" "$end" "$height" 40 120 200 255 0 100)"
    [ "$left" -ge 10 ] && [ "$left" -le $((10 + cw)) ] || fail "$name: status text starts at $left"
    echo "$name: status text from x $left to $right"
    STATUS_RIGHT=$right
}

start_xvfb 640 480
run_to_chart small
status_check small 8 16
# "(19) 0 Greenwich, United Kingdom:  W 0 00.0   N51 28.6 ZONE  0.0 ": 64
# characters (about 380 pixels of font 4); a shorter text would be
# a different place or none.
[ "$STATUS_RIGHT" -ge 350 ] || fail "small: status text too short for the project's place (ends at $STATUS_RIGHT)"

# status_crop NAME: row 1 of a 640x480 screenshot up to column 56.
status_crop() {
    convert "$S/$1.png" -crop 448x11+0+21 +repage "$S/$1.status.png"
}

# Choose place 12 on LOCATION, F2, leave, exit saving the project.
cat >"$S/choose.txt" <<SCRIPT
clock 2026-03-01 21:30:00
key Enter
key Enter
key Enter
idle 20
key alt+l
idle 10
key Enter
key 1 2 Enter
idle 10
key F2
idle 20
mark $S/saved.ready
wait-file $S/saved.go
key Esc
idle 10
key Esc
key y
key y
key y
SCRIPT
(cd "$S" && KORVELIN_SCRIPT="$S/choose.txt" exec "$RUN/korvelin" >"$S/choose.out" 2>&1) &
PROGRAM_PID=$!
ready_shot saved
go_on saved
wait_program 20
[ "$STATUS" -eq 0 ] || fail "choose: ended with status $STATUS"
# F2 wrote both place files and the exit the project, naming place 12.
[ "$(stat -c %s "$RUN/place.dat")" -eq $((8 + 20 * 92)) ] || fail "place.dat is not 20 places long"
cmp -s "$RUN/place.txt" "$SOURCE_DATA/place.txt" || fail "place.txt rewritten with other places"
[ "$(stat -c %s "$RUN/kvl001.CFG")" -eq 1172 ] || fail "the saved project is not 1172 bytes"
[ "$(od -An -tu4 -j1164 -N4 "$RUN/kvl001.CFG" | tr -d ' ')" = 12 ] || fail "the project does not keep place 12"

run_to_chart again
status_check again 8 16
status_crop small
status_crop saved
status_crop again
[ "$(compare -metric AE "$S/saved.status.png" "$S/again.status.png" null: 2>&1 | cut -d' ' -f1)" = 0 ] ||
    fail "started again, the status line is not the one F2 drew"
[ "$(compare -metric AE "$S/small.status.png" "$S/again.status.png" null: 2>&1 | cut -d' ' -f1)" != 0 ] ||
    fail "started again, the status line still shows the first place"
# The clock stands at the same local time: at Maunakea (zone -10, 155.5
# degrees west) the sidereal time and the Julian Day on row 1 from column
# 58 are not Greenwich's.
for name in small again; do
    convert "$S/$name.png" -crop 176x11+464+21 +repage "$S/$name.sidereal.png"
done
[ "$(compare -metric AE "$S/small.sidereal.png" "$S/again.sidereal.png" null: 2>&1 | cut -d' ' -f1)" -gt 20 ] ||
    fail "the sidereal time and Julian Day do not follow the active place"

# By letter: 'l' on the LOCATION list picks place 11 (Siding Spring), F2,
# the exit saves; started again, that place is active.
cat >"$S/letter.txt" <<SCRIPT
clock 2026-03-01 21:30:00
key Enter
key Enter
key Enter
idle 20
key alt+l
idle 10
key l
idle 10
key F2
idle 20
key Esc
idle 10
key Esc
key y
key y
key y
SCRIPT
(cd "$S" && KORVELIN_SCRIPT="$S/letter.txt" exec "$RUN/korvelin" >"$S/letter.out" 2>&1) &
PROGRAM_PID=$!
wait_program 30
[ "$STATUS" -eq 0 ] || fail "letter: ended with status $STATUS"
[ "$(od -An -tu4 -j1164 -N4 "$RUN/kvl001.CFG" | tr -d ' ')" = 11 ] || fail "the project does not keep the place picked by letter"
run_to_chart picked
status_check picked 8 16
status_crop picked
[ "$(compare -metric AE "$S/again.status.png" "$S/picked.status.png" null: 2>&1 | cut -d' ' -f1)" != 0 ] ||
    fail "the place picked by letter is not the active one"

cp "$SOURCE_DATA/place.txt" "$SOURCE_DATA/kvl001.CFG" "$RUN/"
rm -f "$RUN/place.dat"
cleanup
XVFB_PID=

start_xvfb 1280 1024
run_to_chart large 1280 32
status_check large 16 32
[ "$STATUS_RIGHT" -ge 350 ] || fail "large: status text too short for the project's place (ends at $STATUS_RIGHT)"

# Nothing was saved: the copies are the shipped files.
cmp -s "$RUN/kvl001.CFG" "$SOURCE_DATA/kvl001.CFG" || fail "the project changed without a save"
cmp -s "$RUN/place.txt" "$SOURCE_DATA/place.txt" || fail "place.txt changed without F2"
echo "ok: the shipped place list and project give the Greenwich status line; a place chosen, saved and kept in the project is active at the next start"
