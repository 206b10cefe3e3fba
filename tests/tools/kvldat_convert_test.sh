#!/bin/bash
# The database converter as a user meets it, run from the top of a small
# checkout-like directory (data/ with the shipped database, build/):
# without a source it prints its usage and writes nothing, and the
# MPCORB.DAT import, built whether or not the asteroid table's
# integration is, writes the user's store beside the program.
#
#   tests/tools/kvldat_convert_test.sh KVLDAT_CONVERT SCRATCH
set -u
CONVERT=$(readlink -f "$1")
SCRATCH=$2
rm -rf "$SCRATCH"
mkdir -p "$SCRATCH/data" "$SCRATCH/build"
cd "$SCRATCH" || exit 1
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A stand-in for the shipped database: any rewrite changes it.
echo "shipped database" >data/kvldat.bin
cp data/kvldat.bin shipped.bin

# Command lines that name no source to convert: each prints the usage
# with status 2 and touches no file.
while IFS='|' read -r name args; do
    # shellcheck disable=SC2086
    "$CONVERT" $args >out.txt 2>err.txt
    status=$?
    [ "$status" = 2 ] || fail "$name: status $status, expected 2"
    grep -q '^usage: .*--mpcorb MPCORB.DAT' err.txt || fail "$name: no usage: $(cat err.txt)"
    cmp -s data/kvldat.bin shipped.bin || fail "$name: data/kvldat.bin changed"
    [ -z "$(ls build)" ] || fail "$name: wrote build/$(ls build)"
done <<'CASES'
no arguments|
only an epoch|--epoch 2461400.5
only threads|--threads 2
an unknown option|--help
--mpcorb without its file|--mpcorb
CASES

# MPCORB.DAT: two objects and a damaged line; the store takes the eight
# major planets first.
cat >MPCORB.DAT <<'MPC'
MINOR PLANET CENTER ORBIT DATABASE (MPCORB)
-------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------
00001    3.34  0.15 K2555 188.70269   73.27343   80.25221   10.58780  0.0794013  0.21424651   2.7660512  0 E2024-V47  7330 125 1801-2024 0.80 M-v 30k MPCLINUX   4000      (1) Ceres              20241101
00433   10.38  0.46 K2555 107.08926  178.90296  304.27688   10.82830  0.2228359  0.55986311   1.4580341  0 E2024-V47  7330 125 1801-2024 0.80 M-v 30k MPCLINUX   4000    (433) Eros               20241101
00434   10.38  0.46 K2555 107.0892x  178.90296
MPC
"$CONVERT" --mpcorb MPCORB.DAT >out.txt 2>err.txt
status=$?
[ "$status" = 0 ] || fail "--mpcorb: status $status: $(cat err.txt)"
grep -q '^build/kvlmpc.bin: 10 records (8 major planets, 2 minor planets)' out.txt ||
    fail "--mpcorb: $(cat out.txt)"
size=$(stat -c %s build/kvlmpc.bin 2>/dev/null || echo none)
[ "$size" = $((4 + 10 * 84)) ] || fail "--mpcorb: build/kvlmpc.bin holds $size bytes"
cmp -s data/kvldat.bin shipped.bin || fail "--mpcorb: data/kvldat.bin changed"

[ "$failures" = 0 ] && echo "ok"
exit $((failures > 0))
