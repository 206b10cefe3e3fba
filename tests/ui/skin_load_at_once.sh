#!/bin/bash
# LOAD NEW SKIN puts the skin everywhere at once, at 640x480 in 8 bits and
# at 1280x1024 in 32 bits.  The same state is reached by two paths: the
# sample skin loaded on the OPTIONS page of a start with the built-in
# skin, against a start whose project names the sample skin, LOAD NEW
# SKIN clicked the same way.  The page (title bar, tabs, panel), then the
# chart and then the telescope view are the same pixel for pixel.  A
# misspelt name brings a message box, and after it the built-in skin's
# grey tabs.  The program runs from a directory of its own (the
# description and the project beside it, the bitmaps in the current
# directory), so nothing it writes reaches the build.
source "$(dirname "$0")/common.bash"

SOURCE_DATA=$(readlink -f "$(dirname "$0")/../../data")
BUILD_DIR=$(dirname "$KORVELIN")
S=$SCRATCH

# prepare TAG: $S/TAG/run with the program, $S/TAG/cwd with the bitmaps.
prepare() {
    local run=$S/$1/run cwd=$S/$1/cwd f
    mkdir -p "$run" "$cwd"
    cp "$KORVELIN" "$run/korvelin"
    for f in devu.dat kvldat.bin tycstar.bin tycstar7.bin hipstar.bin hipstar7.bin \
        userkvl1.txt korvelin.hlp starbmp.pcx starpix.bin place.txt; do
        [ -e "$BUILD_DIR/$f" ] && ln -s "$BUILD_DIR/$f" "$run/$f"
    done
    cp "$SOURCE_DATA/kvl001.CFG" "$SOURCE_DATA/kvlskin.skt" "$run/"
    cp "$SOURCE_DATA/kvlskin.bmp" "$SOURCE_DATA/kvlskin.pcx" "$cwd/"
}

# start TAG NAME WIDTH HEIGHT ARGS...: runs $S/TAG/run/korvelin on the
# script $S/NAME.txt under a server of the mode's size.
start() {
    local tag=$1 name=$2 w=$3 h=$4
    shift 4
    start_xvfb "$w" "$h"
    (cd "$S/$tag/cwd" && KORVELIN_SCRIPT="$S/$name.txt" exec "$S/$tag/run/korvelin" "$@" \
        >"$S/$name.out" 2>&1) &
    PROGRAM_PID=$!
}

finish() {
    wait_program 20
    [ "$STATUS" -eq 0 ] || fail "$1: ended with status $STATUS"
    cleanup
    XVFB_PID=
}

boxes() {
    echo "clock 2026-03-01 21:30:00"
    echo "move 1 1"
    echo "key Enter"
    echo "key Enter"
    echo "key Enter"
}

# The OPTIONS page: PROGRAM SKIN on cell row 6, LOAD NEW SKIN on row 7.
type_skin() {
    echo "key alt+o"
    echo "click-cell 5 6"
    echo "key $(echo "$1" | sed 's/./& /g')Enter"
}

# After the load: the page, the chart, the telescope view.
after_load() {
    echo "click-cell 5 7"
    pause "$S" "$1-page"
    echo "key Esc"
    pause "$S" "$1-chart"
    echo "key T"
    pause "$S" "$1-scope"
    echo "key T"
}

same() {
    local n
    n=$(shots_differ "$1" "$2")
    [ "$n" = 0 ] || fail "$1 and $2 differ in $n pixels"
}

# check WIDTH HEIGHT ARGS...
check() {
    local w=$1 h=$2
    shift 2
    local tag="${w}x${h}"
    prepare "$tag"

    # Loaded on the page; the exit saves the project (yes, overwrite it,
    # yes), which now names the skin.
    { boxes; type_skin kvlskin; after_load "$tag-loaded"; echo "key Esc y y y"; } >"$S/$tag-loaded.txt"
    start "$tag" "$tag-loaded" "$w" "$h" "$@"
    settle_pauses "$S" "$tag-loaded-page" "$tag-loaded-chart" "$tag-loaded-scope"
    finish "$tag-loaded"

    # Started with it.
    { boxes; echo "key alt+o"; after_load "$tag-fresh"; echo "key Esc n y"; } >"$S/$tag-fresh.txt"
    start "$tag" "$tag-fresh" "$w" "$h" "$@"
    settle_pauses "$S" "$tag-fresh-page" "$tag-fresh-chart" "$tag-fresh-scope"
    finish "$tag-fresh"

    local cell_h=$((h == 480 ? 16 : 32)) n
    n=$(count_pixels "$tag-fresh-page" 0 $((2 * cell_h)) "$w" "$cell_h" 0 120 0 160 140 255)
    [ "$n" -gt $((w * cell_h / 16)) ] || fail "$tag: the start did not take the project's skin"
    for view in page chart scope; do
        same "$tag-loaded-$view" "$tag-fresh-$view"
    done

    # A misspelt name: a message box, then the built-in skin.
    { boxes; type_skin kvlskn; echo "click-cell 5 7"; pause "$S" "$tag-misspelt-box"
      echo "key Enter"; pause "$S" "$tag-misspelt-page"; echo "key Esc Esc n y"; } >"$S/$tag-misspelt.txt"
    start "$tag" "$tag-misspelt" "$w" "$h" "$@"
    settle_pauses "$S" "$tag-misspelt-box" "$tag-misspelt-page"
    finish "$tag-misspelt"
    n=$(shots_differ "$tag-misspelt-box" "$tag-misspelt-page")
    [ "$n" -gt 2000 ] || fail "$tag: no message box for the misspelt skin ($n pixels differ)"
    n=$(count_pixels "$tag-misspelt-page" 0 $((2 * cell_h)) "$w" "$cell_h" 0 120 0 160 140 255)
    [ "$n" -lt 50 ] || fail "$tag: not the built-in skin's tabs after the misspelt skin ($n)"
}

check 640 480
check 1280 1024 32 1280
echo "ok: LOAD NEW SKIN shows the skin at once as a start with it does, and says so when it cannot read one"
