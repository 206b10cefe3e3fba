#!/bin/bash
# Loads that change the store, the user file and the Julian Day field, by
# their screens and files, at 640x480x8 and 1280x1024x32:
# - LOAD ASTEROIDS that puts another record in the current object's slot
#   shows that record on the PLANET page, as the page reads it fresh from
#   the store, and F2 there writes that record's values back;
# - after LOAD USER of a file whose first object's name is 40 characters
#   long, SAVE USER over that file asks first: No keeps the file as it
#   was, Yes writes the four objects read (which the message named);
# - after LOAD USER of 64 objects into a store the first 64 filled,
#   SAVE USER answered No keeps the file;
# - the JULIAN DAY # editor accepted unchanged gives the chart and the
#   status lines of the start at that time.
source "$(dirname "$0")/common.bash"

S=$SCRATCH
make_run_dir
cp "$SOURCE_DATA/place.txt" "$RUN/"

# Fixtures from the shipped user file, which the program's writer wrote:
# its first five objects, the first one's name made 40 characters long;
# and two files of 64 objects each that no database holds.
ship=$(readlink -f "$RUN/userkvl1.txt")
grep '^;' "$ship" >"$S/head.txt"
grep -v '^;' "$ship" | head -5 |
    awk 'NR == 1 { $0 = substr($0, 1, 7) "A name of forty characters, far too long" substr($0, 26) } 1' \
    >"$S/five-lines.txt"
cat "$S/head.txt" "$S/five-lines.txt" >"$S/five.txt"
for f in 0 1; do
    { cat "$S/head.txt"
      grep -v '^;' "$ship" | head -1 |
          awk -v f=$f '{ for (i = 0; i < 64; ++i)
                            printf "%6d %-18s%s\n", 0, sprintf("Test %d-%02d", f, i), substr($0, 26) }'
    } >"$S/u$f.txt"
done

# same A B: two screenshots agree pixel for pixel below the title bar
# (whose clock runs).
same() {
    local w h
    read -r w h < <(identify -format '%w %h' "$S/$1.png")
    same_except "$1" "$2" "0,0 $((w - 1)),$((CELL_H - 1))"
}

# run TAG CLOCK ARGS... < body: one start from a fresh copy of the
# fixtures, the body's "pause NAME" lines taking screenshot TAG-NAME.
run() {
    local tag=$1 clock=$2 body name list
    shift 2
    body=$(cat)
    cp "$S/five.txt" "$S/u0.txt" "$S/u1.txt" "$RUN/"
    {
        script_start_no_project | sed "s/^clock .*/clock $clock/"
        script_body "$tag" "$body"
        echo "quit"
    } >"$S/script-$tag.txt"
    mapfile -t list < <(pause_names "$tag" "$body")
    (cd "$RUN" && KORVELIN_SCRIPT="$S/script-$tag.txt" exec ./korvelin "$@" \
        >"$S/stdout-$tag.txt" 2>"$S/stderr-$tag.txt") &
    PROGRAM_PID=$!
    for name in "${list[@]}"; do
        wait_for_file "$S/$name.ready" 60
        settled_shot "$name"
        at_pause "$name"
        touch "$S/$name.go"
    done
    wait_program 30
    PROGRAM_PID=
}

# at_pause NAME: the checks made while the program waits at NAME.
at_pause() {
    case $1 in
        *-five-kept|*-full-kept)
            local f=five
            [[ $1 == *full* ]] && f=u1
            cmp -s "$S/$f.txt" "$RUN/$f.txt" || fail "$1: SAVE USER dropped objects unasked" ;;
        *-five-saved)
            # The objects by number and name (those the database holds are
            # saved with its elements).
            cmp -s <(sed -n 2,5p "$S/five-lines.txt" | cut -c1-25) \
                <(grep -v '^;' "$RUN/five.txt" | cut -c1-25) ||
                fail "$1: five.txt does not hold the four objects read" ;;
    esac
}

USER_FILE_KEYS="key Del Del Del Del Del Del Del Del Del Del Del Del Del Del"

check_size() {
    local w=$1 h=$2 t="$1x$2"
    CELL_H=$3
    shift 3
    start_xvfb "$w" "$h"

    # The current object Ceres in slot 8; START ASTEROID 9 puts Pallas
    # there.  The PLANET page after the load (a), after F2 and a fresh
    # read by MP NUMBER (b), and after a second load read fresh (c), each
    # drawn anew by its menu key.
    run "$t-store" "2026-03-01 21:30:00" "$@" <<'EOF'
key alt+p Enter 8 Enter
key alt+f Down Down Down Enter 9 Enter Up Enter y
idle 5
key Enter
key alt+p
idle 5
pause a
key F2 Down Enter Enter
key alt+p
idle 5
pause b
key alt+f Enter y
idle 5
key Enter
key alt+p Down Enter Enter
key alt+p
idle 5
pause c
key Esc
key Esc n y
EOF
    same "$t-store-a" "$t-store-c"
    same "$t-store-b" "$t-store-c"

    # The user files (FILE page rows: 1 USER FILE, 5 LOAD USER, 6 SAVE
    # USER): five.txt loaded, saved with No and then Yes to the drop;
    # u0.txt and u1.txt loaded, u1.txt saved with No to the drop.
    run "$t-user" "2026-03-01 21:30:00" "$@" <<EOF
key alt+f Down Enter
$USER_FILE_KEYS
key f i v e . t x t
key Enter Down Down Down Down Enter y
idle 5
pause five-loaded
key Enter Down Enter y
idle 5
pause five-drop
key n
idle 5
pause five-kept
key Enter y y
idle 5
pause five-saved
key Up Up Up Up Up Enter
$USER_FILE_KEYS
key u 0 . t x t
key Enter Down Down Down Down Enter y
idle 5
key Enter
key Up Up Up Up Enter
$USER_FILE_KEYS
key u 1 . t x t
key Enter Down Down Down Down Enter y
idle 5
pause full-loaded
key Enter Down Enter y n
idle 5
pause full-kept
key Esc
key Esc n y
EOF

    # JULIAN DAY # (LOCATION row 8) accepted unchanged at 22:49 UT, JD
    # 2461405.451: the chart and the status lines of a start at that time.
    run "$t-jd" "2026-12-30 22:49:00" "$@" <<'EOF'
key alt+l Down Down Down Down Down Down Down Down Enter Enter y
key Esc
idle 5
pause chart
key Esc n y
EOF
    run "$t-fresh" "2026-12-30 22:49:00" "$@" <<'EOF'
key alt+l
key Esc
idle 5
pause chart
key Esc n y
EOF
    same "$t-jd-chart" "$t-fresh-chart"
    stop_xvfb
}

check_size 640 480 16
check_size 1280 1024 32 32 1280
echo "PASS"
