#!/usr/bin/env bash
# A frame that never returns ends the run within seconds of the frame limit, naming the script's line, with a
# non-zero exit: the monkey and the journeys report a freeze instead of hanging.
# Usage: frozen_frame_test.sh PLAYTEST
set -euo pipefail
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
printf 'until SceneMain\nwait 1\nhang\nwait 1\n' >"$work/script.txt"
started=$SECONDS
code=0
timeout -s KILL 120 "$playtest" --data-dir "$work/data" <"$work/script.txt" >/dev/null 2>"$work/err" || code=$?
took=$((SECONDS - started))
if [ "$code" -ne 1 ]; then
  echo "frozen frame: the run ended with $code, not 1" >&2
  tail -5 "$work/err" >&2
  exit 1
fi
if ! grep -qF "playtest: line 3 (hang): a frame has run for more than 10 s" "$work/err"; then
  echo "frozen frame: the failure does not name the line" >&2
  tail -5 "$work/err" >&2
  exit 1
fi
echo "frozen frame reported after ${took} s"
