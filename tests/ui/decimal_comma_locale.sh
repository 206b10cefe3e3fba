#!/bin/bash
# Numbers read and written as text do not follow the user's locale.  The
# same session runs twice at 640x480x8 from the shipped place list,
# project and user file, once under LC_ALL=C and once under de_DE.UTF-8
# (a decimal comma): the start-up chart with the project's place on the
# status line, LOAD USER with its message and SAVE USER, 51.5 typed as
# LATITUDE on LOCATION and saved with F2, an ephemeris generated and
# written with F2, its page appended to notes.txt with F9, the chart
# again, and the exit saving the project.  Every screenshot and every
# file the two runs leave must be the same, byte for byte.  Where the
# machine has no German locale, one is made in the scratch directory.
source "$(dirname "$0")/common.bash"

S=$SCRATCH

# The German locale: the system's own, else one of the test's.
german=de_DE.UTF-8
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    mkdir -p "$S/locales"
    localedef -i de_DE -f UTF-8 "$S/locales/$german" >"$S/localedef.log" 2>&1 ||
        fail "cannot make the de_DE.UTF-8 locale (package locales): $(tail -1 "$S/localedef.log")"
    export LOCPATH=$S/locales
fi
[ "$(LC_ALL=$german /usr/bin/printf '%.1f' 8,4 2>/dev/null)" = "8,4" ] ||
    fail "the $german locale does not write a decimal comma"

SHOTS="chart user-loaded user-saved typed ephemeris chart-again"

# session NAME LOCALE: one run from a directory of its own, RUN-NAME, its
# screenshots NAME-<step>.png.
session() {
    local name=$1 loc=$2 step
    make_run_dir
    mv "$RUN" "$S/run-$name"
    RUN=$S/run-$name
    rm -f "$RUN/userkvl1.txt"
    cp "$SOURCE_DATA/place.txt" "$SOURCE_DATA/kvl001.CFG" "$SOURCE_DATA/userkvl1.txt" "$RUN/"
    local del="Del Del Del Del Del Del Del Del Del Del Del Del Del Del Del Del"
    {
        echo "clock 2026-03-01 21:30:00"
        echo "move 1 1"
        echo "key Enter Enter Enter"           # splash, catalogue, database
        echo "idle 20"
        pause "$S" "$name-chart"
        echo "key alt+f"
        echo "idle 10"
        echo "key Down Down Down Down Down Enter y"   # LOAD USER
        echo "idle 20"
        pause "$S" "$name-user-loaded"
        echo "key Enter"
        echo "key Down Enter y"                # SAVE USER
        echo "idle 10"
        pause "$S" "$name-user-saved"
        echo "key alt+l"
        echo "idle 10"
        echo "key Down Down Down Down Down Down Enter $del 5 1 . 5 Enter"   # LATITUDE
        echo "idle 10"
        pause "$S" "$name-typed"
        echo "key F2"                          # saves the places
        echo "idle 20"
        echo "key alt+e"
        echo "idle 10"
        echo "key Down Down Down Down Down Enter y"   # GENERATE EPHEM
        echo "idle 20"
        pause "$S" "$name-ephemeris"
        echo "key F2 y"                        # the ephemeris file
        echo "idle 10"
        echo "key F9"                          # notes.txt
        echo "idle 10"
        echo "key Esc"
        echo "idle 20"
        pause "$S" "$name-chart-again"
        echo "key Esc y y y"                   # exit, saving the project
    } >"$S/$name.txt"
    (cd "$S" && LANG=$loc LC_ALL=$loc KORVELIN_SCRIPT="$S/$name.txt" \
        exec "$RUN/korvelin" >"$S/$name.out" 2>&1) &
    PROGRAM_PID=$!
    for step in $SHOTS; do
        settle_pauses "$S" "$name-$step"
    done
    wait_program 30
    [ "$STATUS" -eq 0 ] || fail "$name: ended with status $STATUS"
}

# files DIR: the regular files a run left (the data are links).
files() {
    (cd "$1" && find . -type f | sort)
}

start_xvfb 640 480
session c C
session de "$german"

# The C run did what the session asks: the places saved with the typed
# latitude, the user file and the project written, the ephemeris file
# (the project's ephem.txt) and notes.txt made.
for f in place.txt place.dat userkvl1.txt kvl001.CFG ephem.txt notes.txt; do
    [ -s "$S/run-c/$f" ] || fail "c: no $f"
done
grep -q '^Greenwich .* +51\.50000 ' "$S/run-c/place.txt" ||
    fail "c: place.txt lacks the typed latitude 51.5"

# The same files, and no other, with the same bytes.
[ "$(files "$S/run-c")" = "$(files "$S/run-de")" ] ||
    fail "the runs wrote different files: $(diff <(files "$S/run-c") <(files "$S/run-de") | tr '\n' ' ')"
for f in $(files "$S/run-c"); do
    [ "$f" = ./korvelin ] && continue
    cmp -s "$S/run-c/$f" "$S/run-de/$f" ||
        fail "$f under $german differs from C: $(diff -a "$S/run-c/$f" "$S/run-de/$f" | sed -n 2p)"
done
for step in $SHOTS; do
    [ "$(shots_differ "c-$step" "de-$step")" = 0 ] ||
        fail "the $step screen under $german differs from C in $(shots_differ "c-$step" "de-$step") pixels"
done
echo "ok: under $german the screens and every file written are those of the C locale"
