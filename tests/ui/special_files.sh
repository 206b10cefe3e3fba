#!/bin/bash
# FIFOs, directories and devices in place of the data files never hang or
# crash the start: a FIFO or directory named devu.dat is a missing font
# file (status 255 at once); FIFOs for the database, both Tycho files and
# the logo, and a device for the user file, are refused as missing ones,
# and the program comes up to its chart and ends on Esc, N, Y.
source "$(dirname "$0")/common.bash"

start_xvfb 640 480
S=$SCRATCH
data_dir=$(dirname "$KORVELIN")
mkdir -p "$S/bin" "$S/run"
cp "$KORVELIN" "$S/bin/korvelin"   # a copy: its directory holds the data given here
printf 'Critical error\n\nStart up Files missing.' >"$S/expected.txt"

# The fonts: a FIFO with no writer, then a directory.
for kind in fifo dir; do
    rm -rf "$S/bin/devu.dat"
    if [ $kind = fifo ]; then mkfifo "$S/bin/devu.dat"; else mkdir "$S/bin/devu.dat"; fi
    (cd "$S/run" && timeout 20 "$S/bin/korvelin" >"$S/stdout.txt" 2>"$S/stderr.txt")
    status=$?
    [ "$status" -eq 255 ] || fail "devu.dat as a $kind: status $status, not 255"
    cmp -s "$S/expected.txt" "$S/stdout.txt" || fail "devu.dat as a $kind: $(cat "$S/stdout.txt")"
done

# The shipped data, but FIFOs for the database and both Tycho files, a
# device for the user file.
rm -rf "$S/bin/devu.dat"
for name in devu.dat place.txt kvl001.CFG korvelin.hlp starpix.bin starbmp.pcx \
            kvlskin.skt kvlskin.bmp kvlskin.pcx; do
    [ -f "$data_dir/$name" ] && cp "$data_dir/$name" "$S/bin/"
done
for name in kvldat.bin tycstar.bin tycstar7.bin; do mkfifo "$S/bin/$name"; done
ln -s /dev/zero "$S/bin/userkvl1.txt"
mkfifo "$S/run/kvllogo.bmp"   # the logo is read by plain name from the current directory
# Enter past the splash and every box the missing files bring (Enter
# means nothing on the chart).
cat >"$S/script.txt" <<SCRIPT
key Enter Enter Enter Enter Enter Enter Enter Enter
mark $S/chart.ready
wait-file $S/chart.go
key Esc n y
SCRIPT
(cd "$S/run" && KORVELIN_SCRIPT="$S/script.txt" exec "$S/bin/korvelin" >"$S/stdout.txt" 2>"$S/stderr.txt") &
PROGRAM_PID=$!
ready_shot chart
go_on chart
wait_program 20
[ "$STATUS" -eq 0 ] || fail "ended with status $STATUS"
echo "ok: special files refused as missing ones, the start never blocks"
