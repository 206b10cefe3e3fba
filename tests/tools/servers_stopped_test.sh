#!/bin/bash
# The scripts that start X servers of their own (the chart screenshot, the
# idle measurement, the random walk) leave none of them, nor a program
# they started, running: after a clean run, after a failure and when
# killed.  Each runs in a session of its own, so that whatever it started
# is found by its session, even after it was orphaned.
#
#   tests/tools/servers_stopped_test.sh KORVELIN SCRATCH
set -u
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
KORVELIN=$(readlink -f "$1")
SCRATCH=$2
rm -rf "$SCRATCH"
mkdir -p "$SCRATCH"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A program that never answers: the scripts find it started and wait.
SLOW=$SCRATCH/slow_program
printf '#!/bin/bash\nwhile :; do sleep 1; done\n' >"$SLOW"
chmod +x "$SLOW"

# in_session SID: "PID NAME" of every process left in the session.
in_session() {
    local f stat fields
    for f in /proc/[0-9]*/stat; do
        read -r stat 2>/dev/null <"$f" || continue
        read -r -a fields <<<"${stat##*) }"   # state ppid pgrp session ...
        [ "${fields[3]}" = "$1" ] || continue
        stat=${stat#* (}
        echo "${f//[^0-9]/} ${stat%) *}"
    done
}

# left_over SID: the servers and programs still running in the session
# (the shell's own sleeps end by themselves), after a moment's grace.
left_over() {
    local left
    for _ in $(seq 30); do
        left=$(in_session "$1" | grep -E ' (Xvfb|korvelin|floor|slow_program)$')
        [ -z "$left" ] && return 0
        sleep 0.1
    done
    echo "$left" | tr '\n' ' '
}

# Name | expected status, or "kill NAME" to send SIGTERM once a process
# NAME runs in the session | environment and command.
while IFS='|' read -r name expect command; do
    log=$SCRATCH/${name// /_}.log
    setsid bash -c "$command" >"$log" 2>&1 </dev/null &
    sid=$!
    if [[ $expect == kill* ]]; then
        for _ in $(seq 200); do
            in_session "$sid" | grep -q " ${expect#kill }$" && break
            sleep 0.1
        done
        in_session "$sid" | grep -q " ${expect#kill }$" || fail "$name: ${expect#kill } never started"
        kill -TERM "$sid"
    fi
    wait "$sid"
    status=$?
    if [[ $expect != kill* ]] && [ "$status" != "$expect" ]; then
        fail "$name: status $status, expected $expect: $(tail -3 "$log")"
    fi
    left=$(left_over "$sid")
    [ -z "$left" ] || fail "$name: left running: $left"
    in_session "$sid" | awk '{ print $1 }' | xargs -r kill 2>/dev/null
done <<CASES
screenshot|0|KORVELIN='$KORVELIN' bash '$ROOT/tools/chart_screenshot.sh' '$SCRATCH/shot.png' 640 8 '2026-03-01 21:30:00'
screenshot of a program that ends at once|1|KORVELIN=/bin/false bash '$ROOT/tools/chart_screenshot.sh' '$SCRATCH/none.png' 640 8
screenshot killed|kill slow_program|KORVELIN='$SLOW' bash '$ROOT/tools/chart_screenshot.sh' '$SCRATCH/none.png' 640 8
idle measurement|0|bash '$ROOT/bench/idle_cpu.sh' '$KORVELIN' 1 640x8
idle measurement killed|kill floor|bash '$ROOT/bench/idle_cpu.sh' '$KORVELIN' 5 640x8
random walk killed|kill slow_program|python3 '$ROOT/tools/random_walk.py' '$SLOW' '$SCRATCH/walk' --inputs 5
CASES

[ -s "$SCRATCH/shot.png" ] || fail "screenshot: no $SCRATCH/shot.png"
[ "$failures" = 0 ] && echo "ok"
exit $((failures > 0))
