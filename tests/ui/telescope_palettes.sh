#!/bin/bash
# The telescope view's colour switch at 640x480 in 8 bits and at 1280x1024
# in 32 bits: with the view on, O gives the red, grey and inverted
# palettes and then the normal one again.  Under red every pixel of the
# chart and the view is red, under grey and inverted every one is grey;
# the four readouts (x10, FOV, RA, DEC) stand apart from their displays
# in every palette; and the fourth O brings back the very screen the
# normal palette showed before.
source "$(dirname "$0")/common.bash"

S=$SCRATCH
STEPS=(normal red grey inverse normal-again)

# The built-in skin's displays, from the skin's origin (the chart's
# corner while the view is on the left): x y w h.
DISPLAYS=("78 12 35 10" "120 12 90 10" "35 257 84 10" "130 257 95 10")

# off_colour NAME X Y W H KIND: pixels of the region that are not red
# (KIND red) or not grey (KIND grey).
off_colour() {
    convert "$SCRATCH/$1.png" -crop "${4}x${5}+$2+$3" +repage -depth 8 txt:- |
        awk -v kind="$6" '
            NR > 1 { s = $2; gsub(/[()]/, "", s); split(s, c, ",");
                     if (kind == "red" ? (c[2] != 0 || c[3] != 0) : (c[1] != c[2] || c[2] != c[3])) n++ }
            END { print n + 0 }'
}

# apart NAME X Y W H: pixels of the region whose colour differs from the
# region's most common colour by 85 or more in some channel.
apart() {
    convert "$SCRATCH/$1.png" -crop "${4}x${5}+$2+$3" +repage -depth 8 txt:- |
        awk '
            NR > 1 { s = $2; gsub(/[()]/, "", s); px[NR] = s; count[s]++ }
            END { for (k in count) if (count[k] > most) { most = count[k]; ground = k }
                  split(ground, g, ",");
                  for (i in px) { split(px[i], c, ","); d = 0;
                                  for (j = 1; j <= 3; j++) { e = c[j] - g[j]; if (e < 0) e = -e; if (e > d) d = e }
                                  if (d >= 85) n++ }
                  print n + 0 }'
}

# palettes WIDTH HEIGHT CELL_W CELL_H ARGS...
palettes() {
    local w=$1 h=$2 cw=$3 ch=$4
    shift 4
    local tag="${w}x${h}"
    start_xvfb "$w" "$h"
    {
        script_start_held_cursor
        echo "key T"
        pause "$S" "$tag-normal"
        for step in red grey inverse normal-again; do
            echo "key O"
            pause "$S" "$tag-$step"
        done
        echo "key Esc n y"
    } >"$S/script-$tag.txt"
    (cd "$S" && KORVELIN_SCRIPT="$S/script-$tag.txt" exec "$KORVELIN" "$@" >"$S/stdout.txt" 2>"$S/stderr.txt") &
    PROGRAM_PID=$!
    local names=()
    for step in "${STEPS[@]}"; do names+=("$tag-$step"); done
    settle_pauses "$S" "${names[@]}"
    wait_program 20
    [ "$STATUS" -eq 0 ] || fail "$tag: ended with status $STATUS"
    cleanup
    XVFB_PID=

    local cx=$((2 * cw)) cy=$((4 * ch)) chart_w=$((74 * cw)) chart_h=$((22 * ch)) n
    n=$(off_colour "$tag-red" $cx $cy $chart_w $chart_h red)
    [ "$n" -eq 0 ] || fail "$tag: $n pixels of the chart and the view are not red"
    n=$(count_pixels "$tag-red" $cx $cy 270 350 100 255 0 0 0 0)
    [ "$n" -gt 1000 ] || fail "$tag: the red view is dark ($n lit pixels)"
    n=$(count_pixels "$tag-red" $((cx + 270)) $cy $((chart_w - 270)) $chart_h 60 255 0 0 0 0)
    [ "$n" -gt 200 ] || fail "$tag: the red chart is dark ($n lit pixels)"
    for step in grey inverse; do
        n=$(off_colour "$tag-$step" $cx $cy $chart_w $chart_h grey)
        [ "$n" -eq 0 ] || fail "$tag: $n pixels of the chart and the view are not grey ($step)"
    done
    for step in normal red grey inverse; do
        for d in "${DISPLAYS[@]}"; do
            read -r dx dy dw dh <<<"$d"
            n=$(apart "$tag-$step" $((cx + dx)) $((cy + dy)) "$dw" "$dh")
            [ "$n" -ge 12 ] || fail "$tag: the readout at $dx,$dy is not legible in $step ($n pixels apart)"
        done
    done
    n=$(shots_differ "$tag-normal" "$tag-normal-again")
    [ "$n" = 0 ] || fail "$tag: back in the normal palette $n pixels differ from the first screen"
}

# whole_screen WIDTH HEIGHT CELL_W CELL_H ARGS...: the whole screen
# follows the display state: the chart and its frame, and a settings page,
# a list page, the help window and a question box opened under red.
# Under red at most 2 % of the lit pixels are other than red, under grey
# and inverted none has colour, the texts of the frame and of the page
# keep 3:1 to their grounds in every state, the normal one too, and the
# normal state gives back the very page it showed before.
whole_screen() {
    local w=$1 h=$2 cw=$3 ch=$4
    shift 4
    local tag="whole-${w}x${h}" names=() name step n off lit texts
    # 16 bits keep a channel to 5 or 6 bits: a grey may stray by a step.
    local tol=0
    [ "${1:-8}" = 16 ] && tol=8
    start_xvfb "$w" "$h"
    {
        script_start_held_cursor
        echo "key T"; pause "$S" "$tag-normal"
        echo "key alt+o"; pause "$S" "$tag-normal-page"; echo "key Esc"
        echo "key O"; pause "$S" "$tag-red"
        echo "key alt+o"; pause "$S" "$tag-red-page"; echo "key Esc"
        echo "key alt+p PgDn"; pause "$S" "$tag-red-list"; echo "key Esc"
        echo "key F1"; pause "$S" "$tag-red-help"; echo "key Esc"
        echo "key Esc"; pause "$S" "$tag-red-box"; echo "key n n"
        for step in grey inverse; do
            echo "key O"; pause "$S" "$tag-$step"
            echo "key alt+o"; pause "$S" "$tag-$step-page"; echo "key Esc"
        done
        echo "key O"
        echo "key alt+o"; pause "$S" "$tag-normal-again-page"; echo "key Esc"
        echo "key Esc n y"
    } >"$S/script-$tag.txt"
    (cd "$S" && KORVELIN_SCRIPT="$S/script-$tag.txt" exec "$KORVELIN" "$@" >"$S/stdout.txt" 2>"$S/stderr.txt") &
    PROGRAM_PID=$!
    for name in normal normal-page red red-page red-list red-help red-box grey grey-page inverse \
        inverse-page normal-again-page; do
        names+=("$tag-$name")
    done
    settle_pauses "$S" "${names[@]}"
    wait_program 30
    [ "$STATUS" -eq 0 ] || fail "$tag: ended with status $STATUS"
    cleanup
    XVFB_PID=

    for name in red red-page red-list red-help red-box; do
        read -r off lit < <(python3 "$UI_DIR/pixels.py" offhue "$S/$tag-$name.png" red "$tol")
        [ $((off * 50)) -le "$lit" ] || fail "$tag: $off of $lit lit pixels are not red ($name)"
    done
    for name in grey grey-page inverse inverse-page; do
        read -r off lit < <(python3 "$UI_DIR/pixels.py" offhue "$S/$tag-$name.png" grey "$tol")
        [ "$off" -eq 0 ] || fail "$tag: $off pixels have colour ($name)"
    done
    # Texts, x y w h: the title and the FILE tab on every screen, the
    # Julian-Day line over the chart, the page's first row.
    local frame=("$cw 2 $((30 * cw)) $((ch - 4))" "$((cw + 3)) $((2 * ch + 3)) $((5 * cw)) $((ch - 6))")
    local chart_texts=("${frame[@]}" "$((2 * cw + 1)) $((3 * ch + 2)) $((18 * cw)) $((ch - 4))")
    local page_texts=("${frame[@]}" "$((cw + 4)) $((4 * ch + 3)) $((8 * cw)) $((ch - 6))")
    for name in normal normal-page red red-page grey grey-page inverse inverse-page; do
        texts=("${chart_texts[@]}")
        [[ $name == *-page ]] && texts=("${page_texts[@]}")
        for t in "${texts[@]}"; do
            read -r tx ty tw th <<<"$t"
            n=$(python3 "$UI_DIR/pixels.py" contrast "$S/$tag-$name.png" "$tx" "$ty" "$tw" "$th")
            [ "$n" -ge 300 ] || fail "$tag: the text at $tx,$ty stands $n/100 to 1 from its ground ($name)"
        done
    done
    n=$(shots_differ "$tag-normal-page" "$tag-normal-again-page")
    [ "$n" = 0 ] || fail "$tag: back in the normal state $n pixels of the page differ"
}

palettes 640 480 8 16
palettes 1280 1024 16 32 32 1280
whole_screen 640 480 8 16
whole_screen 1024 768 12 24 16 1024
whole_screen 1280 1024 16 32 32 1280
echo "ok: red, grey and inverted palettes over the whole screen, texts legible, at 640x480x8, 1024x768x16 and 1280x1024x32"
