#!/bin/bash
# Screenshot of the sky chart at a given instant, under an X server of its
# own (Xvfb): starts build/korvelin with a device script that fixes the
# clock, answers the start-up boxes, presses the chart keys given and
# takes the screenshot.
#
#   tools/chart_screenshot.sh OUT.png [WIDTH DEPTH] [CLOCK] [KEYS...]
#
#   WIDTH DEPTH  the mode: 640, 800, 1024 or 1280 and 8, 15, 16, 24 or 32
#                (default 1024 32)
#   CLOCK        "YYYY-MM-DD HH:MM:SS", UTC (default now)
#   KEYS         chart keys in the device script's names, one press each:
#                F4 (zoom in), F3, F2, n, '#', c, a, 1, Up, i ...; and
#                move:X,Y to put the pointer at screen pixel (X, Y), which
#                the cursor follows on the next key (F4 centres on the
#                cursor as it stood before the key: move, press F2, move
#                off the chart, then zoom)
#
# Example: Orion at zoom 4 on 2026-03-01 at 21:30 UTC (the shipped
# project shows the grid, the constellations and the minor planets
# already; '#', c and a would turn them off):
#   tools/chart_screenshot.sh orion.png 1280 32 "2026-03-01 21:30:00" \
#       move:940,468 F2 move:5,5 F4 F4 F4
# Needs Xvfb, xdpyinfo, xwd and ImageMagick (make deps installs them) and
# a built program (make run or make build).
set -eu
HERE=$(cd "$(dirname "$0")/.." && pwd)
KORVELIN=${KORVELIN:-$HERE/build/korvelin}
[ $# -ge 1 ] || { sed -n 2,25p "$0"; exit 2; }
missing=
for need in Xvfb:xvfb xdpyinfo:x11-utils xwd:x11-apps convert:imagemagick; do
    command -v "${need%:*}" >/dev/null || missing="$missing ${need#*:}"
done
if [ -n "$missing" ]; then
    echo "${0##*/} needs the Debian packages$missing: make deps installs them" \
        "(or: sudo apt-get install$missing)" >&2
    exit 1
fi
[ -d "$(dirname "$1")" ] || { echo "no directory for $1" >&2; exit 2; }
OUT=$(readlink -f "$1"); shift
WIDTH=1024 DEPTH=32
if [ $# -ge 2 ] && [[ $1 =~ ^[0-9]+$ ]] && [[ $2 =~ ^[0-9]+$ ]]; then
    WIDTH=$1 DEPTH=$2; shift 2
fi
CLOCK=$(date -u '+%Y-%m-%d %H:%M:%S')
if [ $# -ge 1 ] && [[ $1 =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9:]{8}$ ]]; then
    CLOCK=$1; shift
fi
case $WIDTH in 1280) HEIGHT=1024 ;; *) HEIGHT=$((WIDTH * 3 / 4)) ;; esac
[ -x "$KORVELIN" ] || { echo "no program at $KORVELIN (make build)" >&2; exit 1; }

# The X server as the whole-program tests start theirs.
source "$HERE/tools/xvfb.bash"
WORK=$(mktemp -d)
PROGRAM_PID=
cleanup() {
    if [ -n "$PROGRAM_PID" ]; then
        kill "$PROGRAM_PID" 2>/dev/null || true
        wait "$PROGRAM_PID" 2>/dev/null || true
    fi
    xvfb_stop_all
    rm -rf "$WORK"
}
trap cleanup EXIT
exit_on_signals

xvfb_launch "$WIDTH" "$HEIGHT" "$WORK" || { echo "Xvfb did not start: $(cat "$WORK/xvfb.log")" >&2; exit 1; }
export DISPLAY=$XVFB_DISPLAY

{
    echo "clock $CLOCK"
    echo "key Enter"     # splash
    echo "key Enter"     # the catalogue's box
    echo "key Enter"     # the database's box
    for k in "$@"; do
        case $k in
            move:*) xy=${k#move:}; echo "move ${xy%,*} ${xy#*,}" ;;
            *) echo "key $k" ;;
        esac
    done
    echo "idle 20"
    echo "mark $WORK/ready"
    echo "wait-file $WORK/done"
    echo "quit"
} >"$WORK/script.txt"

(cd "$WORK" && TZ=UTC KORVELIN_SCRIPT="$WORK/script.txt" exec "$KORVELIN" "$WIDTH" "$DEPTH" >/dev/null 2>&1) &
PROGRAM_PID=$!
for _ in $(seq 300); do
    [ -e "$WORK/ready" ] && break
    kill -0 "$PROGRAM_PID" 2>/dev/null || { echo "the program ended early" >&2; exit 1; }
    sleep 0.1
done
[ -e "$WORK/ready" ] || { echo "timed out" >&2; exit 1; }
sleep 0.5
xwd -root -silent | convert xwd:- "$OUT"
touch "$WORK/done"
echo "$OUT"
