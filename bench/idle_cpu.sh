#!/bin/bash
# What the program costs while it waits: the program, idle at its chart,
# and a minimal Allegro program (set the mode, install the keyboard, mouse
# and timer, sleep in rest(10)) side by side, each under an Xvfb of its
# own, their processor time read from /proc over the same 10 seconds, for
# every mode with and without the back buffer (b).  A measurement, not a
# test: it prints a table of percent of one core.
#
#   bench/idle_cpu.sh [build/korvelin] [SECONDS]
set -u
KORVELIN=$(readlink -f "${1:-build/korvelin}")
SECONDS_MEASURED=${2:-10}
WORK=$(mktemp -d /tmp/korvelin_idle_XXXXXX)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$WORK"' EXIT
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

# xvfb W H NAME: starts an X server, prints its display.
xvfb() {
    local fifo="$WORK/$3.fifo"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    local display
    read -r -t 20 display <"$fifo"
    echo ":$display"
}

# ticks PID: user + system clock ticks so far.
ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0
}

printf '%-14s %-4s %9s %9s %9s\n' mode b program floor excess
for depth in 8 16 24 32; do
    for size in "640 480" "800 600" "1024 768" "1280 1024"; do
        set -- $size
        w=$1 h=$2
        for b in "" b; do
            d1=$(xvfb "$w" "$h" "p$depth$w$b")
            d2=$(xvfb "$w" "$h" "f$depth$w$b")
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
            servers=$(jobs -p)   # the two X servers
            for j in $servers; do kill "$j" 2>/dev/null; done
            wait 2>/dev/null
            awk -v p=$((p1 - p0)) -v f=$((f1 - f0)) -v s="$SECONDS_MEASURED" -v hz="$HZ" \
                -v mode="${w}x${h}x${depth}" -v b="${b:--}" 'BEGIN {
                    pp = 100 * p / hz / s; fp = 100 * f / hz / s;
                    printf "%-14s %-4s %8.1f%% %8.1f%% %+8.1f\n", mode, b, pp, fp, pp - fp }'
        done
    done
done
