#!/bin/bash
# The program started from a deep directory: its data paths are built
# whole or not at all.  From a directory 244 characters deep (the program's
# own path 253 characters) and from one of 400 (the program's path past
# 255), it finds its fonts, catalogue and database, and F9 on the PLANET
# page appends the list, database names included, to notes.txt itself,
# never to a file whose name was cut short (notes.tx).
source "$(dirname "$0")/common.bash"

S=$SCRATCH
DATA=$(dirname "$KORVELIN")
start_xvfb 640 480

# deep_dir LENGTH: a directory below $S whose absolute path is LENGTH
# characters long, made of components of at most 60.
deep_dir() {
    local want=$1 dir
    dir=$(readlink -f "$S")
    while [ $(( want - ${#dir} )) -gt 61 ]; do
        dir="$dir/$(printf 'd%.0s' $(seq 60))"
    done
    local rest=$(( want - ${#dir} - 1 ))
    dir="$dir/$(printf 'e%.0s' $(seq "$rest"))"
    mkdir -p "$dir"
    echo "$dir"
}

for length in 244 400; do
    dir=$(deep_dir "$length")
    [ ${#dir} -eq "$length" ] || fail "made a directory of ${#dir} characters, not $length"
    cp "$KORVELIN" "$dir/korvelin"
    for f in devu.dat kvldat.bin tycstar.bin tycstar7.bin starpix.bin starbmp.pcx korvelin.hlp \
             place.txt kvl001.CFG kvlskin.skt kvlskin.bmp kvlskin.pcx; do
        [ -e "$DATA/$f" ] && cp "$DATA/$f" "$dir/"
    done
    cat >"$S/script-$length.txt" <<SCRIPT
key Enter Enter Enter Enter
key alt+p
key F9
mark $S/notes-$length.ready
key Esc
key Esc n y
SCRIPT
    (cd "$dir" && KORVELIN_SCRIPT="$S/script-$length.txt" exec "$dir/korvelin" \
        >"$S/stdout-$length.txt" 2>"$S/stderr-$length.txt") &
    PROGRAM_PID=$!
    wait_program 60
    [ "$STATUS" -eq 0 ] ||
        fail "$length: ended with status $STATUS: $(cat "$S/stdout-$length.txt")"
    [ -e "$S/notes-$length.ready" ] || fail "$length: the script did not reach the PLANET page"
    [ -e "$dir/notes.tx" ] && fail "$length: wrote notes.tx, a name cut short"
    [ -f "$dir/notes.txt" ] || fail "$length: no notes.txt ($(ls "$dir"))"
    grep -q "Ceres" "$dir/notes.txt" ||
        fail "$length: the database was not read: $(head -5 "$dir/notes.txt")"
done
echo "ok: from directories 244 and 400 characters deep every data file is found and written whole"
