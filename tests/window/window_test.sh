#!/usr/bin/env bash
# Plays the game in a real window under Xvfb: the window opens, takes a click and closes cleanly, having saved.
# Without a display the game says so instead of running unseen.
set -euo pipefail
source "$(dirname "$0")/../../tools/xvfb.sh"
game=$1
data=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$data"
}
trap cleanup EXIT

if out=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER= "$game" --data-dir "$data/none" 2>&1); then
  echo "the game ran without a display"; exit 1
fi
grep -q "No display" <<<"$out" || { echo "unclear message without a display: $out"; exit 1; }

start_xvfb 800x1400
pids+=("$xvfb_pid")
SDL_AUDIODRIVER=dummy "$game" --data-dir "$data/play" &
game_pid=$!
pids+=($game_pid)
wid=""
for _ in $(seq 100); do
  wid=$(xdotool search --name '^Sixfold$' 2>/dev/null | head -1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { echo "no window appeared"; exit 1; }
sleep 1
xdotool mousemove --window "$wid" 200 300 click 1
xdotool key --window "$wid" Escape
sleep 0.5
kill -TERM "$game_pid"
wait "$game_pid"
[ -s "$data/play/device_id" ] || { echo "nothing was saved"; exit 1; }
echo "window test passed"
