#!/bin/sh
# Runs every fuzz harness of a fuzz build for SECONDS each, from seed
# corpora made from the shipped data and the files kept in fuzz/corpus/,
# JOBS harnesses at once (all of them side by side by default, as many
# as there are processors).
#
#   fuzz/run_fuzz.sh BUILD_DIR SECONDS [JOBS [REPLAY_BUILD_DIR]]
#
# FUZZ_SEED, when set, fixes libFuzzer's random seed, so that a short run
# (the one of make test) walks the same inputs every time.
#
# With REPLAY_BUILD_DIR (a build without the sanitizers, target
# fuzz_replays), each harness's whole corpus is then run once more through
# the same harness built there, under the C library's heap checks: the
# graphics library is not instrumented, so heap damage done inside it
# shows only there.
#
# The corpus each run grows is kept in BUILD_DIR/corpus/<harness> (it
# starts from BUILD_DIR/seeds/<harness> and fuzz/corpus/<harness>); a
# crash is written to BUILD_DIR/crashes/<harness>/ with the harness's log
# beside it, and the script fails naming it.
set -u
build=$(cd "$1" && pwd)
seconds=$2
jobs=${3:-$(nproc)}
replay=${4:+$(cd "$4" && pwd)}
root=$(cd "$(dirname "$0")/.." && pwd)
# glibc's heap checks on every malloc and free: its debug allocator,
# found beside the C library the harnesses link.
malloc_debug=
if [ -n "$replay" ]; then
    libc=$(ldd "$replay/fuzz/fuzz_skin_bitmap" | awk '/libc\.so\.6/ { print $3 }')
    [ -f "${libc%/*}/libc_malloc_debug.so.0" ] && malloc_debug=${libc%/*}/libc_malloc_debug.so.0
fi

rm -rf "$build/seeds"
"$build/tools/make_fuzz_seeds" "$root/data" "$build/seeds" || exit 1
# The harnesses run in a directory of their own.
mkdir -p "$build/fuzz-work"
cd "$build/fuzz-work" || exit 1

run_one() {
    harness=$1
    name=${harness#fuzz_}
    corpus=$build/corpus/$name
    crashes=$build/crashes/$name
    mkdir -p "$corpus" "$crashes"
    kept=$root/fuzz/corpus/$name
    [ -d "$kept" ] || kept=
    # The largest seed, and a little more, bounds an input's size.
    max=$(find "$build/seeds/$name" -type f -printf '%s\n' | sort -n | tail -1)
    max=$(( ${max:-4096} + 4096 ))
    ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1:malloc_limit_mb=1024 \
    UBSAN_OPTIONS=print_stacktrace=1 \
        "$build/fuzz/$harness" -max_total_time="$seconds" -max_len="$max" \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 ${FUZZ_SEED:+-seed=$FUZZ_SEED} \
        -artifact_prefix="$crashes/" "$corpus" "$build/seeds/$name" $kept \
        >"$crashes/log.txt" 2>&1
    status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$crashes/log.txt")
    if [ $status -ne 0 ]; then
        echo "FAIL $harness (status $status): see $crashes/log.txt"
        tail -40 "$crashes/log.txt"
        return 1
    fi
    replayed=
    if [ -n "$replay" ]; then
        if ! LD_PRELOAD=$malloc_debug GLIBC_TUNABLES=glibc.malloc.check=3 \
             timeout -s KILL 120 "$replay/fuzz/$harness" "$corpus" "$build/seeds/$name" $kept \
             >"$crashes/replay.txt" 2>&1; then
            echo "FAIL $harness without the sanitizers, under the heap checks: see $crashes/replay.txt"
            tail -5 "$crashes/replay.txt"
            return 1
        fi
        replayed=", $(tail -1 "$crashes/replay.txt") replayed under the heap checks"
    fi
    echo "ok   $harness: ${runs:-?} inputs in ${seconds}s$replayed"
}

harnesses=${HARNESSES:-$(cd "$build/fuzz" && ls fuzz_* | sort)}
failed=0
running=0
pids=""
for h in $harnesses; do
    run_one "$h" > "$build/fuzz/.result.$h" 2>&1 &
    pids="$pids $!"
    running=$((running + 1))
    if [ $running -ge "$jobs" ]; then
        for p in $pids; do wait "$p" || failed=1; done
        pids=""
        running=0
    fi
done
for p in $pids; do wait "$p" || failed=1; done
cat "$build"/fuzz/.result.*
rm -f "$build"/fuzz/.result.*
exit $failed
