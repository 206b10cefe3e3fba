#!/bin/bash
# A run-length coded BMP whose first run is longer than its row (64 x 64
# pixels, codes ff 07 00 01), the crafted file of the fuzz corpus, as the
# logo and as the skin bitmap of LOAD NEW SKIN, in the program built
# without the sanitizers: both are refused, so the logo is not shown, the
# built-in skin stays, and the program answers to the end and exits 0 on
# Esc, N, Y, with nothing on its error stream.
source "$(dirname "$0")/common.bash"

S=$SCRATCH
DATA=$(dirname "$KORVELIN")
CRAFTED=$(dirname "$0")/../../fuzz/corpus/skin_bitmap/rle8_run_past_row.bmp
[ -f "$CRAFTED" ] || fail "no crafted file $CRAFTED"
cp "$CRAFTED" "$S/kvllogo.bmp"
cp "$CRAFTED" "$S/kvlskin.bmp"
cp "$CRAFTED" "$S/kvlskin.pcx"   # named .pcx it is no PCX: refused as well

start_xvfb 1024 768
cat >"$S/script.txt" <<SCRIPT
clock 2026-03-01 21:30:00
$(pause "$S" splash)
key Enter Enter Enter
$(pause "$S" chart)
key alt+o
click-cell 5 6
key k v l s k i n Enter
click-cell 5 7
key alt+f
$(pause "$S" loaded)
key Esc
key Esc n y
SCRIPT
(cd "$S" && KORVELIN_SCRIPT="$S/script.txt" exec "$KORVELIN" 1024 768 16 >"$S/stdout.txt" 2>"$S/stderr.txt") &
PROGRAM_PID=$!
shoot_pauses "$S" splash chart loaded
wait_program 30
[ "$STATUS" -eq 0 ] || fail "ended with status $STATUS: $(tail -3 "$S/stderr.txt")"
[ ! -s "$S/stderr.txt" ] || fail "error stream: $(head -5 "$S/stderr.txt")"
# The menu row keeps the built-in skin's grey tabs (the sample skin's
# are blue; cells are 24 pixels high at 1024 wide).
blue=$(count_pixels loaded 0 48 1024 24 0 120 0 160 140 255)
[ "$blue" -lt 50 ] || fail "the tabs are not the built-in skin's ($blue blue pixels)"
echo "ok: the crafted run-length BMP is refused as logo and as skin bitmap"
