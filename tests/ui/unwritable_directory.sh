#!/bin/bash
# The program run in a read-only directory (its own, also the current
# one), at 640x480x8 and 1280x1024x32: the built-in skin's bitmap cannot
# be saved at start-up and F10's capture cannot be written; each says
# "Error writing file: ..." in a box over the screen, and once the box is
# closed the screen is as it stood before.  LOAD NEW SKIN of the sample
# skin cannot write its export kvlskin.inc and says so too.  The read-only directory is a
# small file system mounted by the test, which needs root: elsewhere the
# test says so and passes.
source "$(dirname "$0")/common.bash"

S=$SCRATCH
DATA=$(dirname "$KORVELIN")
RO="$S/ro"
mkdir -p "$RO"
if ! mount -t tmpfs -o size=64m tmpfs "$RO" 2>/dev/null; then
    echo "skipped: cannot mount a file system here"
    exit 0
fi
unmount() { umount "$RO" 2>/dev/null; cleanup; }
trap unmount EXIT
cp "$KORVELIN" "$RO/korvelin"
# No project and no skin: the start builds the built-in skin.
for f in devu.dat kvldat.bin tycstar.bin tycstar7.bin korvelin.hlp place.txt \
         kvlskin.skt kvlskin.bmp kvlskin.pcx; do
    [ -e "$DATA/$f" ] && cp "$DATA/$f" "$RO/"
done
mount -o remount,ro "$RO" || fail "cannot make $RO read-only"

run_at() {
    local w=$1 h=$2 tag="${1}x${2}"
    shift 2
    local step
    step() { echo "mark $S/$tag-$1.ready"; echo "wait-file $S/$tag-$1.go"; }
    {
        echo "clock 2026-03-01 21:30:00"
        echo "key Enter"   # splash
        echo "key Enter"   # "Cannot find kvl001 file!"
        step skin_box
        echo "key Enter"
        echo "key Enter"   # star catalogue
        echo "key Enter"   # minor-planet database
        step chart
        echo "key F10"
        step capture_box
        echo "key Enter"
        step after
        echo "key Esc n y"
    } >"$S/script-$tag.txt"
    start_xvfb "$w" "$h"
    (cd "$RO" && KORVELIN_SCRIPT="$S/script-$tag.txt" exec "$RO/korvelin" "$@" \
        >"$S/stdout-$tag.txt" 2>"$S/stderr-$tag.txt") &
    PROGRAM_PID=$!
    for name in skin_box chart capture_box after; do
        wait_for_file "$S/$tag-$name.ready" 60
        ready_to_shoot "$tag-$name"
        go_on "$tag-$name"
    done
    wait_program 30
    [ "$STATUS" -eq 0 ] || fail "$tag: ended with status $STATUS"
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
    ls "$RO" | grep -q -e '^Mercury' -e defskin && fail "$tag: a file was written into the read-only directory"

    # Each box: the message panel (cells 20..59 of rows 5..20) changed.
    local cw=8 ch=16
    [ "$w" -ge 1280 ] && cw=16 && ch=32
    local box="$(( 40 * cw ))x$(( 16 * ch ))+$(( 20 * cw ))+$(( 5 * ch ))"
    local d
    d=$(compare -metric AE -extract "$box" "$S/$tag-capture_box.png" "$S/$tag-chart.png" null: 2>&1 | cut -d' ' -f1)
    [ "${d:-0}" -gt 2000 ] || fail "$tag: F10 showed no box ($d pixels changed)"
    d=$(shots_differ "$tag-chart" "$tag-after")
    [ "$d" -lt 50 ] || fail "$tag: the chart differs in $d pixels after the box"
    # The skin's box stands over the splash screen's place, in the
    # message box's colours: not the black of an empty screen.
    d=$(count_pixels "$tag-skin_box" $(( 20 * cw )) $(( 5 * ch )) $(( 40 * cw )) $(( 16 * ch )) 0 10 0 10 0 10)
    [ "$d" -lt $(( 40 * cw * 16 * ch / 2 )) ] || fail "$tag: no box for the built-in skin's bitmap"
}

run_at 640 480
run_at 1280 1024 1280 32

# LOAD NEW SKIN: the box for the export over the OPTIONS page.  What
# follows the box belongs to the skin load's own messages: the script
# ends there (status 3, its guard).
{
    echo "key Enter Enter Enter Enter Enter"
    echo "key alt+o"
    echo "click-cell 5 6"
    echo "key k v l s k i n Enter"
    echo "mark $S/options.ready"
    echo "wait-file $S/options.go"
    echo "click-cell 5 7"
    echo "mark $S/inc_box.ready"
    echo "wait-file $S/inc_box.go"
    echo "quit"
} >"$S/script-skin.txt"
start_xvfb 640 480
(cd "$RO" && KORVELIN_SCRIPT="$S/script-skin.txt" exec "$RO/korvelin" \
    >"$S/stdout-skin.txt" 2>"$S/stderr-skin.txt") &
PROGRAM_PID=$!
for name in options inc_box; do
    wait_for_file "$S/$name.ready" 60
    sleep 0.4
    shot "$name"
    go_on "$name"
done
wait_program 30
[ "$STATUS" -eq 3 ] || fail "LOAD NEW SKIN: ended with status $STATUS"
[ -e "$RO/kvlskin.inc" ] && fail "LOAD NEW SKIN: kvlskin.inc written into the read-only directory"
d=$(compare -metric AE -extract "320x256+160+80" "$S/inc_box.png" "$S/options.png" null: 2>&1 | cut -d' ' -f1)
[ "${d:-0}" -gt 2000 ] || fail "LOAD NEW SKIN: no box for kvlskin.inc ($d pixels changed)"
echo "ok: a skin bitmap and a capture that cannot be written say so in a box, and the screen comes back"
