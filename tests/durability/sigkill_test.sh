#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments of play and starts it again on the same folder, RUNS times: every
# clear whose results were on screen is still there after the restart, and so is the account.
# Usage: sigkill_test.sh PLAYTEST RUNS [SEED]
set -euo pipefail
playtest=$1 runs=$2
RANDOM=${3:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Clears stage after stage, showing its state while each result is on screen.
play="$work/play.txt"
{
  printf 'until SceneMain\nwait 2\ntap Show_Tutorial\ntap ChapterButtonClick\ntap OnClicked\n'
  for _ in $(seq 12); do printf 'solve\nuntil GameClearPopup\nstate\nwait 3\ntap OnNextButton\nwait 2\n'; done
} >"$play"
printf 'until SceneMain\nwait 2\nstate\n' >"$work/look.txt"

# The first start of the day shows the attendance calendar; it is closed once, before the kills.
printf 'until SceneMain\nuntil ScriptPopupAttendance\nwait 1\ntap ClickClose\nwait 2\n' |
  "$playtest" --data-dir "$work/data" >/dev/null 2>"$work/err.txt" || { tail -3 "$work/err.txt"; exit 1; }

field() { sed -n "s/.*\"$1\":\"\{0,1\}\([^\",}]*\).*/\1/p" | tail -1; }
seen=0 account=""
for run in $(seq "$runs"); do
  "$playtest" --data-dir "$work/data" <"$play" >"$work/out.txt" 2>"$work/err.txt" &
  game=$!
  # A moment between a tenth of a second and six seconds into the run.
  sleep "$(( RANDOM % 60 / 10 )).$(( RANDOM % 10 ))"
  kill -KILL "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  shown=$(field clears <"$work/out.txt")
  [ -n "$shown" ] && (( shown > seen )) && seen=$shown
  if ! "$playtest" --data-dir "$work/data" <"$work/look.txt" >"$work/after.txt" 2>"$work/err.txt"; then
    echo "run $run: the game did not start again after the kill:"; tail -5 "$work/err.txt"; exit 1
  fi
  clears=$(field clears <"$work/after.txt") now=$(field account <"$work/after.txt")
  if (( clears < seen )); then echo "run $run: $seen clears were shown, $clears survived the kill"; exit 1; fi
  seen=$clears
  if [ -n "$account" ] && [ "$now" != "$account" ]; then echo "run $run: the account $account became '$now'"; exit 1; fi
  [ -n "$now" ] && account=$now
done
echo "$runs kills: $seen clears and the account ${account:-none} kept"
