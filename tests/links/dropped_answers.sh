#!/usr/bin/env bash
# Each screen that waits on the server, played through a proxy that drops every answer to what it waits for:
# the screen must still leave a way out that a finger can take (playtest's tap fails on a popup open out of
# reach). Each case names the request whose answers are dropped and the way there and out.
# Usage: dropped_answers.sh PLAYTEST SERVER LINKCUT
set -euo pipefail
playtest=$1 server=$2 linkcut=$3
. "$(dirname "$0")/links.sh"

start='until SceneMain
until ScriptPopupAttendance
wait 1
tap ClickClose
wait 3'

# A ranking play whose weekly score is never read back: the failure notice stands over the result, and its
# OK leads to the main menu.
ranking_result="$start
tap Show_Ranking
until ScriptPopupText
wait 2
type Hexa
tap OK
until ScriptPopupRanking
wait 2
tap StartGameButtonClicked
solve
until GameClearPopup
until Connection Failed
wait 1
tap ClickOk
until SceneMain
until Show_Ranking"

# The exit popup whose list of other games never comes: its place says so, first that it loads, then that
# there is nothing to show, and cancel closes it.
other_games="$start
back
until ScriptPopupExit
until Loading...
until Other games can't be shown right now.
tap ClickCancel
wait 1
absent ScriptPopupExit
until Show_Ranking"

failures=0
play_case() {
  local name=$1 drop=$2 script=$3
  begin "$server"
  start_listening proxy_port proxy_pid "$data/proxy.log" "$linkcut" --server "127.0.0.1:$server_port" \
    --drop-answer-to "$drop" --drops 0
  pids+=("$proxy_pid")
  if ! "$playtest" --data-dir "$data/game" --server "127.0.0.1:$proxy_port" --language en <<<"$script" \
    >"$data/printed" 2>"$data/err"; then
    echo "dropped_answers: $name: $(grep -m1 'playtest:' "$data/err" || tail -n 3 "$data/err")" >&2
    failures=$((failures + 1))
  elif ! grep -q "answer dropped" "$data/proxy.log"; then
    echo "dropped_answers: $name: no answer to $drop was dropped" >&2
    failures=$((failures + 1))
  else
    echo "$name: left by touch with every answer to $drop dropped"
  fi
  kill "${pids[@]}" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$data"
}
play_case "ranking result" ad:score_week "$ranking_result"
play_case "other games" offerwall:list "$other_games"
[ "$failures" = 0 ]
