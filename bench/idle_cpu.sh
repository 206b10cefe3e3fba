#!/bin/bash
# What the program costs while it waits: the program, idle at its chart,
# and a minimal Allegro program (set the mode, install the keyboard, mouse
# and timer, sleep in rest(10)) side by side, each under an Xvfb of its
# own, their processor time read from /proc over the same 10 seconds, for
# every mode with and without the back buffer (b).  A measurement, not a
# test: it prints a table of percent of one core.
#
#   bench/idle_cpu.sh [build/korvelin] [SECONDS] [MODE...]
#
# MODE (default: all 32) is WIDTHxDEPTH, with b for the back buffer:
# 640x8, 1280x32b.  Every X server and program it starts ends with it,
# however it ends.
set -u
KORVELIN=$(readlink -f "${1:-build/korvelin}")
SECONDS_MEASURED=${2:-10}
shift $(($# < 2 ? $# : 2))
MODES=("$@")
if [ ${#MODES[@]} = 0 ]; then
    for depth in 8 16 24 32; do
        for width in 640 800 1024 1280; do
            MODES+=("${width}x$depth" "${width}x${depth}b")
        done
    done
fi
[ -x "$KORVELIN" ] || { echo "no program at $KORVELIN (make build)" >&2; exit 1; }
source "$(dirname "$0")/../tools/xvfb.bash"
WORK=$(mktemp -d /tmp/korvelin_idle_XXXXXX)
prog= floor=
cleanup() {
    [ -n "$prog$floor" ] && kill $prog $floor 2>/dev/null
    xvfb_stop_all
    rm -rf "$WORK"
}
trap cleanup EXIT
exit_on_signals
HZ=$(getconf CLK_TCK)

cat >"$WORK/floor.cpp" <<'CPP'
#include <allegro.h>
#include <cstdlib>
int main(int argc, char **argv)
{
    int depth = std::atoi(argv[1]), w = std::atoi(argv[2]), h = std::atoi(argv[3]);
    if (allegro_init() != 0) return 1;
    install_keyboard();
    install_timer();
    set_color_depth(depth);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, w, h, 0, 0) != 0) return 2;
    install_mouse();
    for (;;) rest(10);
}
END_OF_MAIN()
CPP
g++ -O2 -o "$WORK/floor" "$WORK/floor.cpp" $(pkg-config --cflags --libs allegro) || exit 1

# xvfb W H: starts an X server (in this shell, so that the script ends
# it), prints nothing and sets XVFB_DISPLAY.
xvfb() {
    xvfb_launch "$1" "$2" "$WORK" || { echo "Xvfb did not start" >&2; exit 1; }
}

# ticks PID: user + system clock ticks so far.
ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0
}

printf '%-14s %-4s %9s %9s %9s\n' mode b program floor excess
for mode in "${MODES[@]}"; do
    [[ $mode =~ ^(640|800|1024|1280)x(8|15|16|24|32)(b?)$ ]] ||
        { echo "not a mode: $mode (640x8, 1280x32b ...)" >&2; exit 2; }
    w=${BASH_REMATCH[1]} depth=${BASH_REMATCH[2]} b=${BASH_REMATCH[3]}
    case $w in 1280) h=1024 ;; *) h=$((w * 3 / 4)) ;; esac
    xvfb "$w" "$h"
    d1=$XVFB_DISPLAY s1=$XVFB_PID
    xvfb "$w" "$h"
    d2=$XVFB_DISPLAY s2=$XVFB_PID
    # The program waits at its chart: the script passes the start-up
    # boxes and then waits for a file that never comes.
    printf 'key Enter\nkey Enter\nkey Enter\nwait-file %s/never\n' "$WORK" >"$WORK/script"
    (cd "$(dirname "$KORVELIN")" && DISPLAY=$d1 KORVELIN_SCRIPT="$WORK/script" \
        exec "$KORVELIN" "$depth" "$w" $b >/dev/null 2>&1) &
    prog=$!
    DISPLAY=$d2 "$WORK/floor" "$depth" "$w" "$h" 2>/dev/null &
    floor=$!
    sleep 3
    p0=$(ticks $prog) f0=$(ticks $floor)
    sleep "$SECONDS_MEASURED"
    p1=$(ticks $prog) f1=$(ticks $floor)
    kill $prog $floor 2>/dev/null
    wait $prog $floor 2>/dev/null
    prog= floor=
    xvfb_stop "$s1"
    xvfb_stop "$s2"
    awk -v p=$((p1 - p0)) -v f=$((f1 - f0)) -v s="$SECONDS_MEASURED" -v hz="$HZ" \
        -v mode="${w}x${h}x${depth}" -v b="${b:--}" 'BEGIN {
            pp = 100 * p / hz / s; fp = 100 * f / hz / s;
            printf "%-14s %-4s %8.1f%% %8.1f%% %+8.1f\n", mode, b, pp, fp, pp - fp }'
done
