#!/usr/bin/env bash
# Starts the game with the given command on the current X display. Its window must draw, and it must quit
# cleanly on SIGTERM, on SIGINT, and on Esc in the lobby. A bad start must say why in one line.
set -euo pipefail
game=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "window test: $*" >&2
    exit 1
}

window_draws() {
    /usr/bin/python3 -c 'from PIL import ImageGrab; exit(ImageGrab.grab().getcolors(500) is not None)'
}

start() {
    # A shell's background jobs ignore SIGINT unless told otherwise.
    env --default-signal=INT "$game" --data-dir "$scratch/data" &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Morvane$') || fail "no window opened"
    for _ in {1..100}; do
        if window_draws; then return; fi
        sleep 0.2
    done
    fail "the window stays blank"
}

refuses() {
    if "$@" --data-dir "$scratch/data" 2>"$scratch/error"; then fail "accepted: $*"; fi
    tail -n 1 "$scratch/error" | grep -q '^morvane: ' || fail "no clear error for: $*"
}

for signal in TERM INT; do
    start
    kill -$signal $pid
    wait $pid || fail "SIG$signal gave status $?"
done

start
xdotool mousemove --window "$window" 5 5
for _ in {1..300}; do
    kill -0 $pid 2>/dev/null || break
    xdotool key Escape
    sleep 0.2
done
if kill -0 $pid 2>/dev/null; then fail "Esc does not quit from the lobby"; fi
wait $pid || fail "Esc gave status $?"

refuses env -u DISPLAY -u WAYLAND_DISPLAY "$game"
refuses "$game" --frame 480
refuses "$game" --server ftp://example.org
refuses "$game" --alphabet abc
echo "window test: passed"
