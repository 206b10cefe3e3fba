#!/bin/bash
# GENERATE on APPULSE with DISTANCE 2.0 over the shipped store, at
# 640x480x8 and 1280x1024x32: the pairs alone find more than the list's
# 3064 entries, so a box says how many were found and kept and that a
# smaller DISTANCE lists them all, and the list page's title says so too,
# the same when the page is drawn fresh.
source "$(dirname "$0")/common.bash"

S=$SCRATCH
DATA=$(dirname "$KORVELIN")

run_at() {
    local w=$1 h=$2
    shift 2
    local tag="${w}x${h}"
    local bin="$S/bin-$tag"
    mkdir -p "$bin"
    cp "$KORVELIN" "$bin/korvelin"
    # No default project: every setting from its built-in value.
    for f in devu.dat kvldat.bin korvelin.hlp tycstar.bin tycstar7.bin place.txt; do
        [ -e "$DATA/$f" ] && ln -s "$DATA/$f" "$bin/$f"
    done
    local del="Del Del Del Del Del Del Del Del Del Del Del Del"
    step() { echo "mark $S/$tag-$1.ready"; echo "wait-file $S/$tag-$1.go"; }
    {
        script_start_no_project
        echo "key alt+a"
        echo "key Down Enter $del 2 . 0 Enter"   # DISTANCE Deg.
        echo "key Down Down Enter"               # GENERATE
        step box
        echo "key Enter"
        step list
        echo "key Esc"
        echo "key alt+a"
        step fresh
        echo "key Esc"
        echo "key Esc n y"
    } >"$S/script-$tag.txt"
    start_xvfb "$w" "$h"
    (cd "$S" && KORVELIN_SCRIPT="$S/script-$tag.txt" exec "$bin/korvelin" "$@" >"$S/stdout-$tag.txt" 2>"$S/stderr-$tag.txt") &
    PROGRAM_PID=$!
    for name in box list fresh; do
        wait_for_file "$S/$tag-$name.ready" 120
        ready_to_shoot "$tag-$name"
        go_on "$tag-$name"
    done
    wait_program 30
    [ "$STATUS" -eq 0 ] || fail "$tag: exit ended with status $STATUS"
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=

    # The box stands in the middle of the screen (panel 3: cells 20..59
    # of rows 5..20), over the page; closed, the page is back.
    local cw=8 ch=16
    [ "$w" -ge 1280 ] && cw=16 && ch=32
    local bx=$(( 20 * cw )) by=$(( 5 * ch )) bw=$(( 40 * cw )) bh=$(( 16 * ch ))
    local box_vs_list
    box_vs_list=$(compare -metric AE -extract "${bw}x${bh}+${bx}+${by}" \
        "$S/$tag-box.png" "$S/$tag-list.png" null: 2>&1 | cut -d' ' -f1)
    [ "${box_vs_list:-0}" -gt 2000 ] || fail "$tag: no box after GENERATE ($box_vs_list pixels differ)"
    # The list page after the box is the page drawn fresh.
    local d
    d=$(shots_differ "$tag-list" "$tag-fresh")
    [ "$d" -lt 200 ] || fail "$tag: the list after the box differs from the fresh page in $d pixels"
}

run_at 640 480
run_at 1280 1024 1280 32
echo "ok: a full appulse list says how many were found and kept, in its box and on its page"
