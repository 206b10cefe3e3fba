# X servers of a script's own (Xvfb), for the whole-program tests, the
# chart screenshots, the idle measurement and the random walk.  Sourced:
#
#   xvfb_launch WIDTH HEIGHT DIR   starts a server, sets XVFB_PID and
#                                  XVFB_DISPLAY and records the server
#   xvfb_stop PID                  ends one server, waits until it is gone
#   xvfb_stop_all                  ends every server this shell started
#   exit_on_signals                makes Ctrl+C, kill and hang-up end the
#                                  script through its EXIT trap
#
# A script that starts servers calls xvfb_stop_all from its EXIT trap
# and exit_on_signals once, so that the servers end with it however it
# ends: success, failure or interrupt.
# The helpers hold under set -e.  A server must be started in the shell that stops it, never inside
# $(...), whose subshell's record the script never sees.  Run as a
# command, "xvfb.bash start WIDTH HEIGHT DIR" starts one, prints
# "DISPLAY PID" and leaves it running for the caller to stop
# (tools/random_walk.py).

XVFB_STARTED=()

# xvfb_launch WIDTH HEIGHT DIR: an X server on a free display, its screen
# WIDTH x HEIGHT x 24, its log DIR/xvfb.log.  -noreset: without it the
# server resets when its last client leaves (xdotool, xdpyinfo) and drops
# a client that connects meanwhile, before the handshake.  Returns once
# the server accepts connections; 1 when no server could be started.
xvfb_launch() {
    local fifo="$3/xvfb.display" display try
    XVFB_PID=
    XVFB_DISPLAY=
    # Servers started side by side can meet on one display number; the
    # loser answers no client.  Such a server is replaced by a new one.
    for try in 1 2 3 4 5; do
        rm -f "$fifo"
        mkfifo "$fifo" || return 1
        Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -nolisten tcp -noreset \
            3>"$fifo" >"$3/xvfb.log" 2>&1 </dev/null &
        XVFB_PID=$!
        XVFB_STARTED+=("$XVFB_PID")
        display=
        read -r -t 20 display <"$fifo" || true
        rm -f "$fifo"
        if [ -n "$display" ]; then
            for _ in $(seq 50); do
                if xdpyinfo -display ":$display" >/dev/null 2>&1; then
                    XVFB_DISPLAY=":$display"
                    return 0
                fi
                kill -0 "$XVFB_PID" 2>/dev/null || break
                sleep 0.1
            done
        fi
        xvfb_stop "$XVFB_PID"
        XVFB_PID=
        sleep 0.$((RANDOM % 5 + 1))
    done
    return 1
}

# xvfb_stop PID: ends the server and waits until it is gone, so that the
# next server never meets its display number while it shuts down.  A PID
# that no longer names an X server (it ended, its number was reused) is
# left alone.
xvfb_stop() {
    local comm i
    for i in "${!XVFB_STARTED[@]}"; do
        if [ "${XVFB_STARTED[i]}" = "$1" ]; then unset 'XVFB_STARTED[i]'; fi
    done
    read -r comm 2>/dev/null <"/proc/$1/comm" || return 0
    [ "$comm" = Xvfb ] || return 0
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 50); do
        if ! kill -0 "$1" 2>/dev/null || [ "$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null)" = Z ]; then
            wait "$1" 2>/dev/null || true
            return 0
        fi
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    return 0
}

xvfb_stop_all() {
    local pid
    for pid in "${XVFB_STARTED[@]}"; do
        xvfb_stop "$pid"
    done
    XVFB_STARTED=()
}

# exit_on_signals: an interrupt, a kill or a hang-up ends the script with
# the shell's usual status, through its EXIT trap.
exit_on_signals() {
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
}

if [ "${1:-}" = start ] && [ "${BASH_SOURCE[0]}" = "$0" ]; then
    xvfb_launch "$2" "$3" "$4" || exit 1
    echo "$XVFB_DISPLAY $XVFB_PID"
    exit 0
fi
