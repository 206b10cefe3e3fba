#!/bin/bash
# The six list pages under a real X server, at 640x480 in 8 bits and at
# 1280x1024 in 32 bits: each opened, paged, a row picked by its letter
# (and on the planet list by a click on its button), and its page
# appended to notes.txt with F9; on EPHEMERIS an ephemeris generated
# twice and written to its file with F2, appended, then overwritten after
# the question (refused once, then accepted).  Screenshots of every step.
source "$(dirname "$0")/common.bash"

S=$SCRATCH
DATA=$(dirname "$KORVELIN")

# A place.txt of three places in its fixed columns.
place_line() {
    printf '%-23s %-23s %-15s %s\n' "$1" "$2" "$3" "$4"
}

# run WIDTH HEIGHT ARGS...: one program run through the six lists.
run() {
    local w=$1 h=$2
    shift 2
    local tag="${w}x${h}"
    local bin="$S/bin-$tag"
    mkdir -p "$bin"
    cp "$KORVELIN" "$bin/korvelin"   # a copy: its exports land in $bin
    # The read-only data; no default project, so that every setting starts
    # from its built-in value (and the start-up says the project is missing).
    for f in devu.dat kvldat.bin userkvl1.txt korvelin.hlp tycstar.bin tycstar7.bin \
             hipstar.bin hipstar7.bin; do
        [ -e "$DATA/$f" ] && ln -s "$DATA/$f" "$bin/$f"
    done
    {
        place_line "Alpha Observatory" "Town A" "Land A" "101 -8.5 47.25 1.0 400"
        place_line "Beta Station" "Town B" "Land B" "102 20.0 -30.0 -3.0 200"
        place_line "Gamma Site" "Town C" "Land C" "103 30.5 40.25 2.0 300"
    } >"$bin/place.txt"

    # Cell and list geometry: the planet list's font is 12 pixels high,
    # its lines 16 apart, the first row two lines below cell row 4.
    local cw=8 ch=16
    [ "$w" -ge 1280 ] && cw=16 && ch=32
    local row_x=$(( 26 * cw + 4 ))
    local row_e_y=$(( 4 * ch + 2 * 16 + 4 * 16 + 8 ))
    local del="Del Del Del Del Del Del Del Del Del Del Del Del"

    step() { echo "mark $S/$tag-$1.ready"; echo "wait-file $S/$tag-$1.go"; }
    {
        script_start_no_project
        echo "key alt+p"; step planet
        echo "key PgDn"; step planet-pgdn
        echo "key c"; step planet-pick
        echo "key F9"
        echo "click $row_x $row_e_y"; step planet-click
        # EPHEMERIS: 10 entries, 2 days apart, from JD 2461101.5, into eph.txt.
        echo "key alt+e"
        echo "key Enter $del 1 0 Enter"
        echo "key Down Enter $del 2 Enter"
        echo "key Down Enter $del 2 4 6 1 1 0 1 . 5 Enter"
        echo "key Down Enter $del e p h . t x t Enter"
        echo "key Down Enter"              # APPEND MODE: Append
        echo "key Down Enter y"            # GENERATE EPHEM for the picked object
        echo "key Enter y"                 # and a second run after it
        step ephemeris
        echo "key F2 y"; step eph-appended-once
        echo "key F2 y"; step eph-appended-twice
        echo "key Up Enter"                # APPEND MODE: Overwrite
        echo "key F2 y"; step eph-overwrite-question
        echo "key n"; step eph-kept
        echo "key F2 y y"; step eph-replaced
        echo "key PgDn"; echo "key b"; echo "key F9"; step ephemeris-pick
        # CATALOG: the last page, round to the first, a pick.
        echo "key alt+c"; echo "key End"; step catalog-end
        echo "key PgDn"; echo "key b"; echo "key F9"; step catalog-pick
        # TELESCOPE: the second page of cameras, a pick.
        echo "key alt+t"; echo "key PgDn"; echo "key c"; echo "key F9"; step telescope
        # APPULSE: within a tenth of a degree (a list that holds every
        # find: half a degree overfills it), generated, a pick.
        echo "key alt+a"
        echo "key Down Enter $del 0 . 1 Enter"
        echo "key Down Down Enter"
        echo "key b"; echo "key F9"; step appulse
        # LOCATION: a pick.
        echo "key alt+l"; echo "key b"; echo "key F9"; step location
        echo "key Esc"
        echo "key Esc n y"
    } >"$S/script-$tag.txt"
    (cd "$S" && KORVELIN_SCRIPT="$S/script-$tag.txt" exec "$bin/korvelin" "$@" >"$S/stdout-$tag.txt" 2>"$S/stderr-$tag.txt") &
    PROGRAM_PID=$!
    for name in planet planet-pgdn planet-pick planet-click ephemeris eph-appended-once \
                eph-appended-twice eph-overwrite-question eph-kept eph-replaced ephemeris-pick \
                catalog-end catalog-pick telescope appulse location; do
        wait_for_file "$S/$tag-$name.ready" 60
        ready_to_shoot "$tag-$name"
        [ -e "$bin/eph.txt" ] && cp "$bin/eph.txt" "$S/$tag-$name.eph"
        touch "$S/$tag-$name.go"
    done
    wait_program 30
    [ "$STATUS" -eq 0 ] || fail "$tag: ended with status $STATUS"
    cleanup
    XVFB_PID=

    check_exports "$tag" "$bin"
    check_screens "$tag" "$cw" "$ch"
}

# Blocks of a text export: the banner lines that open them.
blocks() {
    grep -c "^Korvelin .*  (c) " "$1"
}

# Every line of the file ends with CR LF.
crlf_only() {
    [ "$(grep -c $'\r$' "$1")" -eq "$(wc -l <"$1")" ]
}

check_exports() {
    local tag=$1 bin=$2
    local notes="$bin/notes.txt"
    [ -f "$notes" ] || fail "$tag: no notes.txt"
    crlf_only "$notes" || fail "$tag: notes.txt has a line without CR LF"
    [ "$(blocks "$notes")" -eq 6 ] || fail "$tag: $(blocks "$notes") blocks in notes.txt, not 6"
    for title in "Planet Database (" "Planet Ephemerides (" " Star Catalog (" \
                 "CCD Selection (27 on file) Page " "Planet Appulses (" \
                 "File Code  Observatory Location  Page 1/1"; do
        grep -q -F "$title" "$notes" || fail "$tag: notes.txt lacks \"$title\""
    done
    # Once the start-up reads place.txt, its places are the list's rows.
    if grep -q -F "Alpha Observatory" "$notes"; then
        grep -q -F "1    102  Beta Station, Town B, Land B " "$notes" || fail "$tag: place row missing"
    fi

    local e="$S/$tag"
    [ "$(blocks "$e-eph-appended-once.eph")" -eq 1 ] || fail "$tag: first F2 did not write one block"
    [ "$(blocks "$e-eph-appended-twice.eph")" -eq 2 ] || fail "$tag: append mode did not append"
    crlf_only "$e-eph-appended-twice.eph" || fail "$tag: eph.txt has a line without CR LF"
    cmp -s "$e-eph-appended-twice.eph" "$e-eph-kept.eph" || fail "$tag: N to the overwrite question changed the file"
    [ "$(blocks "$e-eph-replaced.eph")" -eq 1 ] || fail "$tag: Y did not replace the file"
    [ "$(grep -c "^[0-9]  *[A-Z][a-z][a-z] " "$e-eph-replaced.eph")" -ge 10 ] ||
        fail "$tag: the ephemeris rows are not in eph.txt"
    grep -q "undefined" "$e-eph-replaced.eph" && fail "$tag: an ephemeris row without a place"
    [ -e "$bin/eph.txt.tmp" ] && fail "$tag: a temporary file was left"
    true
}

# The list box (slot 28, a light grey), its highlighted row (slot 10, a
# red that stands 3:1 from the box: brighter than the CCD rows' 120) and
# the question box over the page.
check_screens() {
    local tag=$1 cw=$2 ch=$3
    local bx=$(( 26 * cw + 2 )) by=$(( 4 * ch )) bw=$(( 52 * cw )) bh=$(( 21 * ch ))
    for name in planet catalog-end telescope appulse ephemeris; do
        local grey
        grey=$(count_pixels "$tag-$name" "$bx" "$by" "$bw" "$bh" 195 215 195 215 195 215)
        [ "$grey" -gt $(( bw * bh / 2 )) ] || fail "$tag-$name: no list box ($grey grey pixels)"
    done
    local picked="planet-pick planet-click catalog-pick telescope appulse ephemeris-pick"
    # The place list has a second row once the start-up reads place.txt.
    grep -q -F "Alpha Observatory" "$S/bin-$tag/notes.txt" && picked="$picked location"
    for name in $picked; do
        local red
        red=$(count_pixels "$tag-$name" "$bx" "$by" "$bw" "$bh" 150 255 0 30 0 30)
        [ "$red" -gt 50 ] || fail "$tag-$name: no highlighted row ($red pixels)"
    done
    cmp -s "$S/$tag-planet.png" "$S/$tag-planet-pgdn.png" && fail "$tag: PgDn changed nothing"
    cmp -s "$S/$tag-eph-kept.png" "$S/$tag-eph-overwrite-question.png" &&
        fail "$tag: no question box"
    true
}

start_xvfb 640 480
run 640 480
start_xvfb 1280 1024
run 1280 1024 32 1280
echo "ok: six list pages paged, picked and exported at 640x480x8 and 1280x1024x32"
