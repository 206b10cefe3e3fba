# Shared helpers of the whole-program tests (sourced, not a test itself).
# Each test gets <path-to-korvelin> <scratch-dir>.

set -u

UI_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# xvfb_launch WIDTH HEIGHT DIR (XVFB_PID, XVFB_DISPLAY) and xvfb_stop PID.
source "$UI_DIR/../../tools/xvfb.bash"

KORVELIN=$(readlink -f "$1")
SCRATCH=$2
rm -rf "$SCRATCH"
mkdir -p "$SCRATCH"
XVFB_PID=
PROGRAM_PID=

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# stop_xvfb: ends the test's X server and waits until it is gone, so that
# the next server never meets its display number while it shuts down.
stop_xvfb() {
    [ -n "$XVFB_PID" ] && xvfb_stop "$XVFB_PID"
    XVFB_PID=
}

# cleanup: the program and every X server the test started (a test may
# call it between its parts; it runs again as the test ends).
cleanup() {
    [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null
    stop_xvfb
    xvfb_stop_all
    true
}
trap cleanup EXIT
exit_on_signals

# start_xvfb WIDTH HEIGHT: the test's X server (xvfb_launch, in place of
# any it started before), the screen exactly the mode's size so the
# program's pixels sit at (0, 0); DISPLAY names it.
start_xvfb() {
    stop_xvfb
    xvfb_launch "$1" "$2" "$SCRATCH" || fail "Xvfb did not start"
    export DISPLAY=$XVFB_DISPLAY
}

# start_bare_copy WIDTH HEIGHT: a copy of the program in $SCRATCH/program
# beside its data but without the default project (what the program
# writes beside itself lands there too), started from $SCRATCH under the
# test's X server (start_xvfb WIDTH HEIGHT) with no device script, so
# that real X input drives it; its output goes to $SCRATCH/stdout.txt and
# $SCRATCH/stderr.txt and PROGRAM_PID is set.
start_bare_copy() {
    local data_dir f
    data_dir=$(dirname "$KORVELIN")
    mkdir -p "$SCRATCH/program"
    cp "$KORVELIN" "$SCRATCH/program/"
    for f in devu.dat tycstar.bin tycstar7.bin kvldat.bin korvelin.hlp place.txt; do
        [ -e "$data_dir/$f" ] && cp "$data_dir/$f" "$SCRATCH/program/"
    done

    start_xvfb "$1" "$2"
    unset KORVELIN_SCRIPT
    (cd "$SCRATCH" && exec "$SCRATCH/program/$(basename "$KORVELIN")" \
        >"$SCRATCH/stdout.txt" 2>"$SCRATCH/stderr.txt") &
    PROGRAM_PID=$!
}

# make_run_dir: RUN ($SCRATCH/run), a directory of its own the program
# runs from: a copy of it named korvelin, the build's read-only data
# linked beside it, so that nothing it writes reaches the build.
# SOURCE_DATA names the shipped data (place.txt, kvl001.CFG) that the
# test copies in.
make_run_dir() {
    local build_dir f
    SOURCE_DATA=$(readlink -f "$UI_DIR/../../data")
    build_dir=$(dirname "$KORVELIN")
    RUN=$SCRATCH/run
    mkdir -p "$RUN"
    cp "$KORVELIN" "$RUN/korvelin"
    for f in devu.dat kvldat.bin tycstar.bin tycstar7.bin hipstar.bin hipstar7.bin userkvl1.txt korvelin.hlp; do
        [ -e "$build_dir/$f" ] && ln -s "$build_dir/$f" "$RUN/$f"
    done
}

# wait_for_window: waits up to 10 s for the program's window and sets
# WINDOW to its id.
wait_for_window() {
    WINDOW=
    for _ in $(seq 100); do
        WINDOW=$(xdotool search --name Korvelin 2>/dev/null | head -1)
        [ -n "$WINDOW" ] && return 0
        running || fail "program ended before its window appeared"
        sleep 0.1
    done
    fail "no window named Korvelin"
}

# wait_for_file PATH [SECONDS]
wait_for_file() {
    local limit=$(( ${2:-20} * 10 ))
    for _ in $(seq "$limit"); do
        [ -e "$1" ] && return 0
        running || fail "program ended while waiting for $1"
        sleep 0.1
    done
    fail "timed out waiting for $1"
}

running() {
    [ -n "$PROGRAM_PID" ] && kill -0 "$PROGRAM_PID" 2>/dev/null
}

# wait_idle [SECONDS]: waits until the program waits for input again after
# a key or click, within SECONDS (20): over the last 0.15 s it was never
# runnable and used at most one clock tick of processor time (its input
# wait polls, which costs a tick now and then).  A test that sends real
# key presses waits so after each: a key that arrives while the program
# still works on the one before is typed ahead and dropped.  A program
# that has ended waits for nothing (what the test checks next tells).
wait_idle() {
    local limit=$(( ${1:-20} * 20 )) stat ticks=() states=() n
    for _ in $(seq "$limit"); do
        sleep 0.05
        running || return 0
        read -r stat <"/proc/$PROGRAM_PID/stat" 2>/dev/null || return 0
        read -r -a stat <<<"${stat##*) }"   # from the state on: utime, stime at 11, 12
        ticks+=($(( stat[11] + stat[12] )))
        states+=("${stat[0]}")
        n=${#ticks[@]}
        if [ "$n" -ge 4 ] && [ $(( ticks[n - 1] - ticks[n - 4] )) -le 1 ] &&
           [[ "${states[*]:n-4}" != *R* ]]; then
            return 0
        fi
    done
    fail "program still busy after ${1:-20} s"
}

# shot NAME: screenshot of the root window into $SCRATCH/NAME.png
shot() {
    xwd -root -silent | convert xwd:- "$SCRATCH/$1.png" || fail "screenshot $1"
}

# press KEY: one real key press through X, then waits until the program
# has taken it (wait_idle): a key that arrives while it still works on
# the one before is typed ahead and dropped.
press() {
    xdotool key "$1" 2>/dev/null
    wait_idle
}

# box_shown NAME: a box (panel 3) stands over the middle of the screen in
# screenshot NAME: fewer than half the pixels of BOX_AREA ("X Y W H", by
# default 310 203 20 10: inside panel 3 at 640 x 480, clear of its texts)
# are black.  The chart there is black but for a few stars, grid lines
# and the cursor.  no_box NAME: the opposite.
box_shown() {
    local area
    read -r -a area <<<"${BOX_AREA:-310 203 20 10}"
    [ "$(count_pixels "$1" "${area[@]}" 0 20 0 20 0 20)" -lt $(( area[2] * area[3] / 2 )) ]
}
no_box() {
    ! box_shown "$1"
}

# splash_shown NAME: the splash screen's "Press a key to continue." in
# (0, 250, 250) at (cx + 23, cy + 108), cx = 213, cy = 240 of a 640 x 480
# screen, shows in screenshot NAME.
splash_shown() {
    [ "$(count_pixels "$1" 230 344 200 20 0 10 240 255 240 255)" -gt 40 ]
}

# answer_startup_boxes COMMAND...: waits for each of the four screens of
# a 640 x 480 start without a default project to show (the splash by
# splash_shown; no project, the catalogue and the database by box_shown)
# and answers it with COMMAND (which sends Return its own way).
answer_startup_boxes() {
    local box shown
    for box in splash project catalogue database; do
        shown=box_shown
        [ "$box" = splash ] && shown=splash_shown
        until_shown "$box" "$shown"
        "$@"
    done
}

# pause DIR NAME: the device-script lines that stop the program at NAME
# until the test has taken its screenshot (shoot_pauses).
pause() {
    echo "mark $1/$2.ready"
    echo "wait-file $1/$2.go"
}

# script_body TAG BODY: the lines of BODY, each "pause NAME" among them
# made the device-script lines of pause $SCRATCH TAG-NAME; pause_names
# TAG BODY: those TAG-NAMEs, one a line, in order.
script_body() {
    local line
    printf '%s\n' "$2" | while read -r line; do
        case $line in
            pause\ *) pause "$SCRATCH" "$1-${line#pause }" ;;
            *) echo "$line" ;;
        esac
    done
}
pause_names() {
    printf '%s\n' "$2" | sed -n "s/^pause \(.*\)/$1-\1/p"
}

# script_start_held_cursor: the device-script lines that open a test at
# 2026-03-01 21:30 UTC on the chart of the program's project: the pointer
# in the corner, the three start-up boxes answered and the cursor left
# where the keys put it (L).
script_start_held_cursor() {
    echo "clock 2026-03-01 21:30:00"
    echo "move 1 1"
    echo "key Enter"
    echo "key Enter"
    echo "key Enter"
    echo "key L"            # the cursor stays where the keys put it
}

# script_start_no_project: the device-script lines that open a test at
# 2026-03-01 21:30 UTC on a program without a default project, its four
# start-up boxes answered.
script_start_no_project() {
    echo "clock 2026-03-01 21:30:00"
    echo "key Enter"   # splash
    echo "key Enter"   # "Cannot find kvl001 file!"
    echo "key Enter"   # star catalogue
    echo "key Enter"   # minor-planet database
}

# shoot_pauses DIR NAME...: for each pause in turn, waits for the program
# to reach it, takes screenshot NAME once the program waits idle and the
# screen has stopped changing (ready_to_shoot) and lets the program go on.
shoot_pauses() {
    settle_pauses "$@"
}

# settled_shot NAME: screenshot NAME once the screen has stopped changing
# (two shots 0.2 s apart the same, within 10 s): a busy X server can show
# a pass half drawn.
settled_shot() {
    local previous="$SCRATCH/$1.previous.png" n
    shot "$1"
    for _ in $(seq 50); do
        mv "$SCRATCH/$1.png" "$previous"
        sleep 0.2
        shot "$1"
        n=$(compare -metric AE "$previous" "$SCRATCH/$1.png" null: 2>&1 | cut -d' ' -f1)
        [ "$n" = 0 ] && { rm -f "$previous"; return 0; }
    done
    fail "the screen kept changing for $1"
}

# settle_pauses DIR NAME...: shoot_pauses under its other name.
settle_pauses() {
    local dir=$1 name
    shift
    for name in "$@"; do
        wait_for_file "$dir/$name.ready"
        ready_to_shoot "$name"
        touch "$dir/$name.go"
    done
}

# ready_to_shoot NAME: for a program that has reached a pause (its mark
# is made as the input wait starts, just before that wait shows the back
# buffer): waits until it waits idle, then takes screenshot NAME once the
# screen has stopped changing.
ready_to_shoot() {
    wait_idle
    settled_shot "$1"
}

# pixel NAME X Y: "r g b" (0..255) of one pixel of a screenshot
pixel() {
    convert "$SCRATCH/$1.png" -crop "1x1+$2+$3" +repage -depth 8 txt:- |
        sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# is_black NAME X Y
is_black() {
    [ "$(pixel "$@")" = "0 0 0" ]
}

# count_pixels NAME X Y W H RMIN RMAX GMIN GMAX BMIN BMAX: pixels of the
# region whose channels lie within the bounds.
count_pixels() {
    python3 "$UI_DIR/pixels.py" count "$SCRATCH/$1.png" "${@:2}"
}

# x_extent NAME X Y W H RMIN RMAX GMIN GMAX BMIN BMAX: "left right" of the
# matching pixels (absolute x), or "none".
x_extent() {
    python3 "$UI_DIR/pixels.py" extent "$SCRATCH/$1.png" "${@:2}"
}

# until_shown NAME TEST...: screenshots into NAME until "TEST... NAME"
# holds (10 s).
until_shown() {
    local name=$1
    shift
    for _ in $(seq 50); do
        running || fail "program ended while waiting for $name"
        shot "$name"
        if "$@" "$name"; then return 0; fi
        sleep 0.2
    done
    fail "timed out waiting for $name"
}

# wait_program SECONDS: waits for the program to end; sets STATUS.
wait_program() {
    local limit=$(( $1 * 10 ))
    for _ in $(seq "$limit"); do
        if ! running; then
            wait "$PROGRAM_PID"
            STATUS=$?
            PROGRAM_PID=
            return 0
        fi
        sleep 0.1
    done
    fail "program still running after $1 s"
}

# A test whose device script marks NAME.ready and then waits for NAME.go:
# ready_shot NAME [SECONDS] waits for the mark (within SECONDS, 20), then
# takes the screenshot NAME (ready_to_shoot); go_on NAME lets the script
# go on.
ready_shot() {
    wait_for_file "$SCRATCH/$1.ready" "${2:-20}"
    ready_to_shoot "$1"
}
go_on() {
    touch "$SCRATCH/$1.go"
}

# same_except A B RECTANGLE...: screenshots A and B agree pixel for pixel
# outside the rectangles ("x0,y0 x1,y1", blacked out in both), else the
# test fails with a picture of the difference in $SCRATCH/A-vs-B.png.
same_except() {
    local a=$1 b=$2 x r n masks=()
    shift 2
    for r in "$@"; do masks+=(-draw "rectangle $r"); done
    for x in "$a" "$b"; do
        convert "$SCRATCH/$x.png" -fill black "${masks[@]}" "$SCRATCH/$x-masked.png"
    done
    n=$(compare -metric AE "$SCRATCH/$a-masked.png" "$SCRATCH/$b-masked.png" null: 2>&1 |
        cut -d' ' -f1)
    [ "$n" = 0 ] || {
        compare "$SCRATCH/$a-masked.png" "$SCRATCH/$b-masked.png" "$SCRATCH/$a-vs-$b.png" \
            2>/dev/null
        fail "$a and $b differ in $n pixels (see $SCRATCH/$a-vs-$b.png)"
    }
}

# shots_differ A B: the number of pixels in which two screenshots differ.
shots_differ() {
    compare -metric AE "$SCRATCH/$1.png" "$SCRATCH/$2.png" null: 2>&1 | cut -d' ' -f1
}

# run_with_pauses TAG PROGRAM CLOCK WIDTH HEIGHT ARGS... < script body:
# one start of PROGRAM ARGS... from $SCRATCH under an X server of its own
# (start_xvfb WIDTH HEIGHT), the clock at CLOCK (UTC) and the three
# start-up boxes answered, then the body, in which a line "pause NAME"
# stops the program for the screenshot TAG-NAME (script_body,
# shoot_pauses), and then "quit" as a guard.  Returns when the program
# has ended (30 s), with STATUS set and the server stopped.
run_with_pauses() {
    local tag=$1 program=$2 clock=$3 w=$4 h=$5 body list
    shift 5
    body=$(cat)
    {
        echo "clock $clock"
        echo "key Enter"
        echo "key Enter"
        echo "key Enter"
        script_body "$tag" "$body"
        echo "quit"
    } >"$SCRATCH/script-$tag.txt"
    start_xvfb "$w" "$h"
    (cd "$SCRATCH" && KORVELIN_SCRIPT="$SCRATCH/script-$tag.txt" exec "$program" "$@" \
        >"$SCRATCH/stdout-$tag.txt" 2>"$SCRATCH/stderr-$tag.txt") &
    PROGRAM_PID=$!
    mapfile -t list < <(pause_names "$tag" "$body")
    shoot_pauses "$SCRATCH" "${list[@]}"
    wait_program 30
    cleanup
    XVFB_PID=
    PROGRAM_PID=
}

# put_i32 FILE OFFSET VALUE: a little-endian int32 into the file.
put_i32() {
    printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $(($3 & 255)) $((($3 >> 8) & 255)) \
        $((($3 >> 16) & 255)) $((($3 >> 24) & 255)))" |
        dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

# make_trip_project DIR: DIR/trip.CFG, the project DIR/kvl001.CFG at
# place 12 (the index at 1164) on 2026-03-10 22:15 (the date fields,
# set_ints[14..18], at 376), named "trip" (set_strings[4] at 760).
make_trip_project() {
    local i=0 v
    cp "$1/kvl001.CFG" "$1/trip.CFG"
    put_i32 "$1/trip.CFG" 1164 12
    printf 'trip\0' | dd of="$1/trip.CFG" bs=1 seek=760 conv=notrunc status=none
    for v in 2026 3 10 22 15; do
        put_i32 "$1/trip.CFG" $((376 + 4 * i)) "$v"
        i=$((i + 1))
    done
}
}
