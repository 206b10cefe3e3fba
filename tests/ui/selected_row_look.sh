#!/bin/bash
# The selected row of a settings page has one look however it was
# reached: the PLANET page opened fresh, and the same page after Down has
# gone round all its rows back to the first, are the same pixels; so are
# the page after Down and Up, and the page opened again.  At 640x480 in
# 8 bits and at 1280x1024 in 32 bits.
source "$(dirname "$0")/common.bash"

S=$SCRATCH

# Selectable rows of the PLANET page.
PLANET_ROWS=16

# run WIDTH HEIGHT ARGS...: one program run, screenshots of each state.
run() {
    local w=$1 h=$2 i
    shift 2
    local tag="${w}x${h}"
    start_xvfb "$w" "$h"
    {
        script_start_no_project
        echo "key alt+p"; pause "$S" "$tag-fresh"
        for i in $(seq "$PLANET_ROWS"); do echo "key Down"; done
        pause "$S" "$tag-wrapped"
        echo "key Down"; pause "$S" "$tag-down"
        echo "key Up"; pause "$S" "$tag-up"
        echo "key Esc"
        echo "key alt+p"; pause "$S" "$tag-reopened"
        echo "key Esc Esc n y"
    } >"$S/script-$tag.txt"
    (cd "$S" && KORVELIN_SCRIPT="$S/script-$tag.txt" exec "$KORVELIN" "$@" \
        >"$S/stdout.txt" 2>"$S/stderr.txt") &
    PROGRAM_PID=$!
    settle_pauses "$S" "$tag-fresh" "$tag-wrapped" "$tag-down" "$tag-up" "$tag-reopened"
    wait_program 20
    [ "$STATUS" -eq 0 ] || fail "$tag: ended with status $STATUS"

    local n shot_name
    # Row 0 reached by wrapping, by Up, and on reopening: as drawn fresh.
    for shot_name in wrapped up reopened; do
        n=$(shots_differ "$tag-fresh" "$tag-$shot_name")
        [ "$n" = 0 ] || fail "$tag: the page after $shot_name differs from it fresh ($n pixels)"
    done
    # Down did move the selection: the shots can tell the rows apart.
    n=$(shots_differ "$tag-fresh" "$tag-down")
    [ "$n" != 0 ] || fail "$tag: Down changed nothing"
    cleanup
    XVFB_PID=
}

run 640 480
run 1280 1024 32 1280
echo "ok: one look for the selected row at 640x480x8 and 1280x1024x32"
