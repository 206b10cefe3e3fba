#!/bin/bash
# The real program at 1024x768x32, the clock fixed at 2026-03-01 21:30:00
# (TZ=UTC) at the default place (no project, so the first place of
# place.txt, Greenwich: longitude 0, zone 0) and the default settings: after
# the start-up boxes the chart shows its stars, and the Sun, the Moon and
# Jupiter stand where PyEphem puts them (tests/fixtures/chart_reference.txt,
# written by tests/reference/chart_reference.py): within 2 pixels on the
# whole-sky chart, and at zoom 6, centred near each, within the theory's
# error turned into pixels (Sun 1', Moon 2', Jupiter 20') plus 2.  Each
# mark is found by its shape and colour: the Sun a circle in slot 10
# (252, 0, 0), the Moon a circle in slot 15 (252, 252, 252), Jupiter a
# plus sign in slot 10.
source "$(dirname "$0")/common.bash"

FIXTURE=$(dirname "$0")/../fixtures/chart_reference.txt
[ -r "$FIXTURE" ] || fail "no $FIXTURE"
S=$SCRATCH
# A copy of the program with its data but without the default project, so
# that the settings are the program's own defaults whatever the shipped
# project holds.
DATA_DIR=$(dirname "$KORVELIN")
mkdir -p "$S/program"
cp "$KORVELIN" "$S/program/"
for f in devu.dat tycstar.bin tycstar7.bin hipstar.bin kvldat.bin korvelin.hlp place.txt; do
    [ -e "$DATA_DIR/$f" ] && cp "$DATA_DIR/$f" "$S/program/"
done
PROGRAM=$S/program/$(basename "$KORVELIN")

# The 1024 x 768 chart: cells of 12 x 24, 888 x 528 pixels at (24, 96).
W=888 H=528 CX=444 CY=264 CHART_X=24 CHART_Y=96

# pixel_of ZOOM CRA CDEC RA DEC: the screen pixel of (RA, DEC) on the chart
# at ZOOM centred on (CRA, CDEC), north up, as the chart computes it.
pixel_of() {
    awk -v z="$1" -v cra="$2" -v cdec="$3" -v ra="$4" -v dec="$5" \
        -v w=$W -v h=$H -v cx=$CX -v cy=$CY -v ox=$CHART_X -v oy=$CHART_Y '
        function trunc(v) { return v < 0 ? -int(-v) : int(v) }
        function asin(v) { return atan2(v, sqrt(1 - v * v)) }
        BEGIN {
            H2R = 0.261799387; D2R = 0.017453292; PI = 3.141592653589793
            if (z == 0) {
                x = w - trunc(ra * w / 24.0); y = cy - trunc(dec * h / 180.0)
            } else {
                ppd = 1.4142136 ^ z * h * (1.0 / 180.0); k = ppd / D2R
                ra0 = (cra + 12.0) * H2R; t = (90.0 - cdec) * D2R
                s0 = cos(t); c0 = sin(t)
                a = ra * H2R; d = dec * D2R; hh = a - ra0
                lon = atan2(-cos(d) * sin(hh), sin(d) * s0 - cos(d) * cos(hh) * c0)
                if (lon < 0) lon += 2 * PI
                lat = asin(sin(d) * c0 + cos(d) * cos(hh) * s0)
                if (lon > PI) lon -= 2 * PI
                x = cx - trunc(lon * k); y = cy - trunc(lat * k)
            }
            print x + ox, y + oy
        }'
}

# centre_of X Y: the sky position (hours, degrees) under chart pixel (X, Y)
# of the whole-sky chart, where the cursor goes when the pointer is there.
centre_of() {
    awk -v x="$1" -v y="$2" -v w=$W -v h=$H -v cy=$CY \
        'BEGIN { printf "%.10f %.10f\n", (w - x) / (w / 24.0), (cy - y) / (h / 180.0) }'
}

# find_mark SHOT EX EY SEARCH KIND SIZE R G B: the centre within SEARCH
# pixels of (EX, EY) where the mark (plus: arms of SIZE; circle: radius
# SIZE) in colour (R, G, B) matches best: "x y score points".
find_mark() {
    local shot=$1 ex=$2 ey=$3 s=$4 kind=$5 size=$6
    local m=$((s + size + 2))
    convert "$SCRATCH/$shot.png" -crop "$((2 * m + 1))x$((2 * m + 1))+$((ex - m))+$((ey - m))" +repage -depth 8 txt:- |
        awk -v ox=$((ex - m)) -v oy=$((ey - m)) -v ex="$ex" -v ey="$ey" -v s="$s" -v kind="$kind" \
            -v size="$size" -v r="$7" -v g="$8" -v b="$9" '
            NR > 1 { split($1, p, "[,:]"); c = $2; gsub(/[()]/, "", c); split(c, v, ",");
                     if (v[1] - r <= 2 && r - v[1] <= 2 && v[2] - g <= 2 && g - v[2] <= 2 &&
                         v[3] - b <= 2 && b - v[3] <= 2) on[p[1] + ox, p[2] + oy] = 1 }
            END {
                n = 0
                for (dx = -size; dx <= size; dx++) for (dy = -size; dy <= size; dy++) {
                    if (kind == "plus") { if (dx != 0 && dy != 0) continue }
                    else { d = sqrt(dx * dx + dy * dy); if (d < size - 0.5 || d > size + 0.5) continue }
                    px[n] = dx; py[n] = dy; n++
                }
                best = -1
                for (x = ex - s; x <= ex + s; x++) for (y = ey - s; y <= ey + s; y++) {
                    k = 0; for (i = 0; i < n; i++) if ((x + px[i], y + py[i]) in on) k++
                    if (k > best) { best = k; bx = x; by = y; nb = 1; sx = x; sy = y }
                    else if (k == best) { nb++; sx += x; sy += y }
                }
                printf "%.1f %.1f %d %d\n", sx / nb, sy / nb, best, n
            }'
}

read_place() { awk -v n="$1" '$1 == n { print $2, $3 }' "$FIXTURE"; }
read -r SUN_RA SUN_DEC <<<"$(read_place Sun)"
read -r MOON_RA MOON_DEC <<<"$(read_place Moon)"
read -r JUP_RA JUP_DEC <<<"$(read_place Jupiter)"
[ -n "$JUP_DEC" ] || fail "the fixture lacks a place"

# Whole-sky pixels of the three, and the centres of the zoomed charts: the
# pointer on each object's whole-sky pixel, a key that moves the cursor
# there, the pointer off the chart, and five F4s (zoom 2 to 6, each
# centring on the cursor).
declare -A EX EY CRA CDEC
for o in Sun Moon Jupiter; do
    case $o in Sun) ra=$SUN_RA dec=$SUN_DEC ;; Moon) ra=$MOON_RA dec=$MOON_DEC ;;
                Jupiter) ra=$JUP_RA dec=$JUP_DEC ;; esac
    read -r EX[$o] EY[$o] <<<"$(pixel_of 0 0 0 "$ra" "$dec")"
    read -r CRA[$o] CDEC[$o] <<<"$(centre_of $((EX[$o] - CHART_X)) $((EY[$o] - CHART_Y)))"
done

{
    echo "clock 2026-03-01 21:30:00"
    echo "move 1 1"
    echo "key Enter"   # splash
    echo "key Enter"   # no default project
    echo "key Enter"   # the catalogue's box
    echo "key Enter"   # the database's box
    echo "key a"       # the minor planets (and the major ones) on the chart
    echo "idle 20"
    echo "mark $S/zoom0.ready"
    echo "wait-file $S/zoom0.go"
    for o in Sun Moon Jupiter; do
        echo "move ${EX[$o]} ${EY[$o]}"
        echo "key x"
        echo "move 1 1"
        echo "key F4 F4 F4 F4 F4"
        echo "idle 20"
        echo "mark $S/$o.ready"
        echo "wait-file $S/$o.go"
        echo "key 1"
    done
    echo "key Esc n y"
} >"$S/script.txt"

start_xvfb 1024 768
(cd "$S" && TZ=UTC KORVELIN_SCRIPT="$S/script.txt" exec "$PROGRAM" 1024 32 >"$S/stdout.txt" 2>"$S/stderr.txt") &
PROGRAM_PID=$!

# check SHOT NAME KIND SIZE R G B EX EY TOLERANCE: the mark within 8
# pixels of (EX, EY) and its distance from there; fails above TOLERANCE.
check() {
    local found x y score points err
    found=$(find_mark "$1" "$8" "$9" 8 "$3" "$4" "$5" "$6" "$7")
    read -r x y score points <<<"$found"
    [ "$score" -ge $((points * 3 / 4)) ] || fail "$1: no $2 near ($8, $9) (best $found)"
    err=$(awk -v x="$x" -v y="$y" -v ex="$8" -v ey="$9" 'BEGIN { printf "%.2f", sqrt((x - ex) ^ 2 + (y - ey) ^ 2) }')
    echo "$1: $2 at ($x, $y), PyEphem's place at ($8, $9): $err pixels (tolerance ${10})"
    awk -v e="$err" -v t="${10}" 'BEGIN { exit !(e <= t) }' || fail "$1: $2 $err pixels from its place"
}

ready_shot zoom0 30
# Stars: plenty of lit pixels over the chart.
n=$(count_pixels zoom0 $CHART_X $CHART_Y $W $H 40 255 40 255 40 255)
[ "$n" -gt 3000 ] || fail "whole sky: only $n star pixels"
check zoom0 Sun circle 3 252 0 0 "${EX[Sun]}" "${EY[Sun]}" 2
check zoom0 Moon circle 3 252 252 252 "${EX[Moon]}" "${EY[Moon]}" 2
check zoom0 Jupiter plus 3 252 0 0 "${EX[Jupiter]}" "${EY[Jupiter]}" 2
touch "$S/zoom0.go"

# Zoom 6: 23.47 pixels a degree; the mark radius is a quarter of that.
for o in Sun Moon Jupiter; do
    ready_shot "$o" 30
    case $o in
        Sun) read -r x y <<<"$(pixel_of 6 "${CRA[$o]}" "${CDEC[$o]}" "$SUN_RA" "$SUN_DEC")"
             check "$o" Sun circle 5 252 0 0 "$x" "$y" 2.39 ;;
        Moon) read -r x y <<<"$(pixel_of 6 "${CRA[$o]}" "${CDEC[$o]}" "$MOON_RA" "$MOON_DEC")"
              check "$o" Moon circle 5 252 252 252 "$x" "$y" 2.78 ;;
        Jupiter) read -r x y <<<"$(pixel_of 6 "${CRA[$o]}" "${CDEC[$o]}" "$JUP_RA" "$JUP_DEC")"
                 check "$o" Jupiter plus 3 252 0 0 "$x" "$y" 9.82 ;;
    esac
    touch "$S/$o.go"
done

wait_program 20
[ "$STATUS" -eq 0 ] || fail "Esc, N, Y ended with status $STATUS"
echo "ok: stars, and the Sun, the Moon and Jupiter where PyEphem puts them"
