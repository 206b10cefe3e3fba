#!/bin/bash
# Without devu.dat beside it (missing, or damaged) the program prints
# "Critical error\n\nStart up Files missing." on standard output and ends
# with status 255.
source "$(dirname "$0")/common.bash"

start_xvfb 640 480
mkdir -p "$SCRATCH/bin"
cp "$KORVELIN" "$SCRATCH/bin/korvelin"   # a copy: its directory holds no data
printf 'Critical error\n\nStart up Files missing.' >"$SCRATCH/expected.txt"

run_expecting_missing() {
    (cd "$SCRATCH" && timeout 30 "$SCRATCH/bin/korvelin" "$@" >"$SCRATCH/stdout.txt" 2>"$SCRATCH/stderr.txt")
    local status=$?
    [ "$status" -eq 255 ] || fail "$1: status $status, not 255"
    cmp -s "$SCRATCH/expected.txt" "$SCRATCH/stdout.txt" ||
        fail "$1: standard output was: $(cat "$SCRATCH/stdout.txt")"
}

run_expecting_missing "no devu.dat"
# A damaged datafile counts as missing: truncated, and a foreign file.
data_dir=$(dirname "$KORVELIN")
if [ -f "$data_dir/devu.dat" ]; then
    head -c 3000 "$data_dir/devu.dat" >"$SCRATCH/bin/devu.dat"
    run_expecting_missing "truncated devu.dat"
fi
printf 'slh.ALL.\0\0\0\2' >"$SCRATCH/bin/devu.dat"
run_expecting_missing "datafile with two objects"
echo "ok: missing and damaged fonts end with status 255"
