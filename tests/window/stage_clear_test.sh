#!/usr/bin/env bash
# Clears a stage by mouse in a real window under Xvfb: the drags are those that playtest's solve makes on the
# same stage headless, played again on the window with xdotool.
set -euo pipefail
source "$(dirname "$0")/../../tools/xvfb.sh"
game=$1
playtest=$2
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

printf 'wait 2\nsolve\n' | SIXFOLD_RECORD_POINTER="$work/path.txt" "$playtest" --data-dir "$work/headless" \
  --scene StagePreview >/dev/null 2>&1
[ -s "$work/path.txt" ] || { echo "solve recorded no drags"; exit 1; }

start_xvfb 800x1400
pids+=("$xvfb_pid")
SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/window" --scene StagePreview --size 1280 \
  2>"$work/game.log" &
game_pid=$!
pids+=($game_pid)
wid=""
for _ in $(seq 100); do
  wid=$(xdotool search --name '^Sixfold$' 2>/dev/null | head -1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { echo "no window appeared"; exit 1; }
sleep 3
while read -r what x y; do
  xdotool mousemove --window "$wid" "$x" "$y"
  case "$what" in
    down) xdotool mousedown 1; sleep 0.1 ;;
    move) sleep 0.03 ;;
    up) xdotool mouseup 1; sleep 0.6 ;;
  esac
done <"$work/path.txt"
sleep 2
kill -TERM "$game_pid"
wait "$game_pid" || true
grep -q "stage 1 of chapter 1 cleared" "$work/game.log" || { echo "the stage was not cleared"; tail -5 "$work/game.log"; exit 1; }
echo "stage cleared in a real window"
