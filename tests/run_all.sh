#!/bin/bash
# Every test of make test, side by side, and one table at the end.
#
#   tests/run_all.sh BUILD ASAN_BUILD FUZZ_BUILD [WALK_SEED]
#
# The unit tests (plain and under the sanitizers), the whole-program tests
# under Xvfb, a random walk of 1,000 inputs through the sanitizer build and
# every fuzz harness for 10 s (their corpora then replayed through BUILD
# under the C library's heap checks) all start at once.  The ones that
# only compute run at a lower priority (nice), so that the whole-program
# tests, which wait for the screen, keep their processor when they need
# it.  Each part writes its log to BUILD/test-logs/; a part that fails
# has the end of its log shown.  The last line, "N passed, N failed",
# counts unit tests, whole-program tests, the walk and the harnesses; the
# status is 0 only when nothing failed.
set -u
build=$1 asan=$2 fuzz=$3 seed=${4:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
logs=$build/test-logs
rm -rf "$logs"
mkdir -p "$logs"
jobs=$(nproc)
started=$(date +%s)

# part NAME NICE COMMAND...: runs COMMAND in the background into NAME.log
# and records its status and seconds in NAME.status.
part() {
    local name=$1 niceness=$2
    shift 2
    (
        t0=$(date +%s)
        nice -n "$niceness" "$@" >"$logs/$name.log" 2>&1
        echo "$? $(( $(date +%s) - t0 ))" >"$logs/$name.status"
    ) &
}

part unit 10 bash -c "cd '$build' && ctest -L unit -j $jobs --output-on-failure"
part asan 10 bash -c "cd '$asan' && ASAN_OPTIONS=detect_leaks=0 ctest -L unit -j $jobs --output-on-failure"
part ui 0 bash -c "cd '$build' && ctest -L ui -j $jobs --output-on-failure"
part walk 0 python3 "$root/tools/random_walk.py" "$asan/korvelin" "$asan/walk" --inputs 1000 --seed "$seed"
part fuzz 10 env FUZZ_SEED=1 sh "$root/fuzz/run_fuzz.sh" "$fuzz" 10 "$jobs" "$build"
wait

# ctest_counts LOG: "passed failed" from ctest's summary line.
ctest_counts() {
    local line total failed
    line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -1)
    if [ -z "$line" ]; then
        echo "0 1"
        return
    fi
    failed=$(echo "$line" | sed -E 's/.* ([0-9]+) tests? failed.*/\1/')
    total=$(echo "$line" | sed -E 's/.*out of ([0-9]+).*/\1/')
    echo "$(( total - failed )) $failed"
}

passed=0 failed=0 rows=()
for name in unit asan ui walk fuzz; do
    read -r status seconds <"$logs/$name.status"
    case $name in
        unit|asan|ui)
            read -r ok bad < <(ctest_counts "$logs/$name.log")
            [ "$status" -ne 0 ] && [ "$bad" -eq 0 ] && bad=1
            count="$(( ok + bad )) tests" ;;
        walk)
            ok=$(( status == 0 )) bad=$(( status != 0 ))
            count="1000 inputs" ;;
        fuzz)
            ok=$(grep -c '^ok ' "$logs/$name.log")
            bad=$(grep -c '^FAIL ' "$logs/$name.log")
            [ "$status" -ne 0 ] && [ "$bad" -eq 0 ] && bad=1
            count="$(( ok + bad )) harnesses" ;;
    esac
    passed=$(( passed + ok )) failed=$(( failed + bad ))
    result=passed
    [ "$bad" -ne 0 ] && result="FAILED ($bad)"
    case $name in
        unit) what="unit tests" ;;
        asan) what="sanitizer unit tests" ;;
        ui) what="whole-program tests" ;;
        walk) what="random walk" ;;
        fuzz) what="fuzzing" ;;
    esac
    rows+=("$(printf '  %-22s %15s  %-12s %4d s' "$what" "$count" "$result" "$seconds")")
    if [ "$bad" -ne 0 ]; then
        echo "=== $what failed: the end of $logs/$name.log"
        tail -60 "$logs/$name.log"
        echo
    fi
done

echo "make test:"
printf '  %-22s %15s  %-12s %6s\n' "part" "count" "result" "time"
printf '%s\n' "${rows[@]}"
now=$(date +%s)
if [ -n "${MAKE_TEST_STARTED:-}" ]; then
    printf '  total time %d s (set-up and builds %d s, tests %d s)\n' \
        "$(( now - MAKE_TEST_STARTED ))" "$(( started - MAKE_TEST_STARTED ))" "$(( now - started ))"
else
    printf '  total time %d s\n' "$(( now - started ))"
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
