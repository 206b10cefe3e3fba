# Shared helpers of the whole-program tests (sourced, not a test itself).
# Each test gets <path-to-korvelin> <scratch-dir>.

set -u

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

cleanup() {
    [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null
    if [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null; then
        # Gone before the test ends, so that the next test's server never
        # meets this one's display number while it is still shutting down.
        for _ in $(seq 50); do
            kill -0 "$XVFB_PID" 2>/dev/null || break
            sleep 0.1
        done
    fi
    true
}
trap cleanup EXIT

# start_xvfb WIDTH HEIGHT: an X server of its own on a free display, the
# screen exactly the mode's size so the program's pixels sit at (0, 0).
start_xvfb() {
    local fifo="$SCRATCH/xvfb.display" display try
    # Servers started side by side can meet on one display number; the
    # loser answers no client.  Such a server is replaced by a new one.
    for try in 1 2 3 4 5; do
        rm -f "$fifo"
        mkfifo "$fifo"
        Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -nolisten tcp 3>"$fifo" >"$SCRATCH/xvfb.log" 2>&1 &
        XVFB_PID=$!
        display=
        read -r -t 20 display <"$fifo"
        rm -f "$fifo"
        if [ -n "$display" ]; then
            for _ in $(seq 20); do
                xdpyinfo -display ":$display" >/dev/null 2>&1 && break 2
                kill -0 "$XVFB_PID" 2>/dev/null || break
                sleep 0.1
            done
        fi
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
        XVFB_PID=
        sleep 0.$((RANDOM % 5 + 1))
    done
    [ -n "$XVFB_PID" ] || fail "Xvfb did not start"
    export DISPLAY=":$display"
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

# shot NAME: screenshot of the root window into $SCRATCH/NAME.png
shot() {
    xwd -root -silent | convert xwd:- "$SCRATCH/$1.png" || fail "screenshot $1"
}

# pause DIR NAME: the device-script lines that stop the program at NAME
# until the test has taken its screenshot (shoot_pauses).
pause() {
    echo "mark $1/$2.ready"
    echo "wait-file $1/$2.go"
}

# shoot_pauses DIR NAME...: for each pause in turn, waits for the program
# to reach it, takes screenshot NAME and lets the program go on.
shoot_pauses() {
    local dir=$1 name
    shift
    for name in "$@"; do
        wait_for_file "$dir/$name.ready"
        sleep 0.4
        shot "$name"
        touch "$dir/$name.go"
    done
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

# settle_pauses DIR NAME...: shoot_pauses with settled screenshots.
settle_pauses() {
    local dir=$1 name
    shift
    for name in "$@"; do
        wait_for_file "$dir/$name.ready"
        settled_shot "$name"
        touch "$dir/$name.go"
    done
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
    convert "$SCRATCH/$1.png" -crop "${4}x${5}+$2+$3" +repage -depth 8 txt:- |
        awk -v r0="$6" -v r1="$7" -v g0="$8" -v g1="$9" -v b0="${10}" -v b1="${11}" '
            NR > 1 { s = $2; gsub(/[()]/, "", s); split(s, c, ",");
                     if (c[1] >= r0 && c[1] <= r1 && c[2] >= g0 && c[2] <= g1 &&
                         c[3] >= b0 && c[3] <= b1) n++ }
            END { print n + 0 }'
}

# x_extent NAME X Y W H RMIN RMAX GMIN GMAX BMIN BMAX: "left right" of the
# matching pixels (absolute x), or "none".
x_extent() {
    convert "$SCRATCH/$1.png" -crop "${4}x${5}+$2+$3" +repage -depth 8 txt:- |
        awk -v ox="$2" -v r0="$6" -v r1="$7" -v g0="$8" -v g1="$9" -v b0="${10}" -v b1="${11}" '
            NR > 1 { split($1, p, "[,:]"); s = $2; gsub(/[()]/, "", s); split(s, c, ",");
                     if (c[1] >= r0 && c[1] <= r1 && c[2] >= g0 && c[2] <= g1 &&
                         c[3] >= b0 && c[3] <= b1) {
                         x = p[1] + ox; if (!seen || x < lo) lo = x; if (!seen || x > hi) hi = x; seen = 1 } }
            END { if (seen) print lo, hi; else print "none" }'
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
# ready_shot NAME waits for the mark, lets the screen settle and takes the
# screenshot NAME; go_on NAME lets the script go on.
ready_shot() {
    wait_for_file "$SCRATCH/$1.ready"
    sleep 0.4
    shot "$1"
}
go_on() {
    touch "$SCRATCH/$1.go"
}

# shots_differ A B: the number of pixels in which two screenshots differ.
shots_differ() {
    compare -metric AE "$SCRATCH/$1.png" "$SCRATCH/$2.png" null: 2>&1 | cut -d' ' -f1
}
