#!/bin/bash
# Without an X display the library cannot start: the program ends through
# its fatal error with the graphics-mode message and status 255.
source "$(dirname "$0")/common.bash"

(unset DISPLAY; cd "$SCRATCH" && timeout 30 "$KORVELIN" >"$SCRATCH/stdout.txt" 2>"$SCRATCH/stderr.txt")
status=$?
[ "$status" -eq 255 ] || fail "status $status, not 255"
head -c 41 "$SCRATCH/stdout.txt" | grep -q "^Critical error" || fail "stdout: $(cat "$SCRATCH/stdout.txt")"
grep -q "Unable to set graphics mode: " "$SCRATCH/stdout.txt" || fail "stdout: $(cat "$SCRATCH/stdout.txt")"
echo "ok: no display gives the fatal graphics-mode message"
