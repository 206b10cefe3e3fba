#!/bin/bash
# LOAD NEW SKIN with the sample skin, at 640x480 in 8 bits and at
# 1280x1024 in 32 bits: the skin's name typed into PROGRAM SKIN on the
# OPTIONS page, then LOAD NEW SKIN.  The skin's bitmap is read by plain
# name from the current directory, its description from beside the
# program.  The next page's menu tabs come from the skin's shaded button
# pictures (blue, where the built-in skin's tabs are grey), and the
# export kvlskin.inc is written in the current directory.  Before the
# load the program built its built-in skin and saved its image there.
source "$(dirname "$0")/common.bash"

S=$SCRATCH
DATA=$(dirname "$KORVELIN")

# run WIDTH HEIGHT IMAGE ARGS...
run() {
    local w=$1 h=$2 image=$3
    shift 3
    local tag="${w}x${h}"
    local dir="$S/$tag"
    mkdir -p "$dir"
    cp "$DATA/kvlskin.bmp" "$DATA/kvlskin.pcx" "$dir/"
    start_xvfb "$w" "$h"
    {
        echo "clock 2026-03-01 21:30:00"
        echo "key Enter"
        echo "key Enter"
        echo "key Enter"
        pause "$S" "$tag-builtin"
        echo "key alt+o"
        echo "click-cell 5 6"
        echo "key k v l s k i n Enter"
        echo "click-cell 5 7"
        echo "key alt+f"
        pause "$S" "$tag-page"
        echo "key Esc"
        pause "$S" "$tag-chart"
        echo "key Esc n y"
    } >"$dir/script.txt"
    (cd "$dir" && KORVELIN_SCRIPT="$dir/script.txt" exec "$KORVELIN" "$@" >"$dir/stdout.txt" 2>"$dir/stderr.txt") &
    PROGRAM_PID=$!
    shoot_pauses "$S" "$tag-builtin" "$tag-page" "$tag-chart"
    wait_program 20
    [ "$STATUS" -eq 0 ] || fail "$tag: ended with status $STATUS"
    [ -f "$dir/$image" ] || fail "$tag: the built-in skin was not saved as $image"
    [ -f "$dir/kvlskin.inc" ] || fail "$tag: no export kvlskin.inc"
    grep -q '^40,300,340,  7, 10,  0,  0,  0,  0,300,340, 32,  3,1,// FONT $' "$dir/kvlskin.inc" ||
        fail "$tag: the export does not hold the sample skin's font row"

    # The menu row: blue-dominant pixels only once the sample skin is in.
    local cell_h=$((h == 480 ? 16 : 32)) before after
    before=$(count_pixels "$tag-builtin" 0 $((2 * cell_h)) "$w" "$cell_h" 0 120 0 160 140 255)
    after=$(count_pixels "$tag-page" 0 $((2 * cell_h)) "$w" "$cell_h" 0 120 0 160 140 255)
    [ "$before" -lt 50 ] || fail "$tag: blue tabs before the load ($before pixels)"
    [ "$after" -gt $((w * cell_h / 16)) ] || fail "$tag: the tabs are not the skin's ($after pixels)"
    cleanup
    XVFB_PID=
}

run 640 480 defskin8.bmp
run 1280 1024 defskin.bmp 32 1280
echo "ok: the sample skin loaded at 640x480x8 and 1280x1024x32"
