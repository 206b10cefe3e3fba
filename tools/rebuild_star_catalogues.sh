#!/bin/sh
# Rebuilds data/tycstar.bin, tycstar7.bin, hipstar.bin, hipstar7.bin and
# the bright-star test fixture from Debian's packages, installing them
# first when missing.  Run from the repository root:
#   sh tools/rebuild_star_catalogues.sh [BUILD_DIR]
set -e
BUILD=${1:-build}
SUDO=""
[ "$(id -u)" = 0 ] || SUDO=sudo
missing=""
for p in kstars-data stellarium-data xplanet; do
    dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi
cmake -S . -B "$BUILD" >/dev/null
cmake --build "$BUILD" --target star_converter
"$BUILD/tools/star_converter" tycho /usr/share/kstars/stars.dat data
"$BUILD/tools/star_converter" hipparcos /usr/share/stellarium/stars/default data
/usr/bin/python3 tools/make_bsc_fixture.py /usr/share/xplanet/stars/BSC tests/fixtures/bsc_bright.txt
