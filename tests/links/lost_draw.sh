#!/usr/bin/env bash
# A prize draw whose answer never comes: the proxy drops every answer to the draw and cuts the link each
# time. The server's only prize is one hint, so the one draw the player's 100 points pay for gives one hint
# more than the start, on the server and, read back, in the game. The player is told that the draw could not
# be confirmed; a hint then used on a stage leaves the start's count, not one less.
# Usage: lost_draw.sh PLAYTEST SERVER LINKCUT
set -euo pipefail
playtest=$1 server=$2 linkcut=$3
. "$(dirname "$0")/links.sh"
server_content() {
  python3 - "$shipped_content" <<'PY'
import json, sys
content = json.load(open(sys.argv[1], encoding="utf-8"))
content["gachas"]["normal"] = [{"items": "3:1", "weight": 1}]
print(json.dumps(content, ensure_ascii=False))
PY
}
begin_through_proxy "$server" "$linkcut" --drop-answer-to gacha:normal --drops 0
cat >"$data/draw" <<SCRIPT
$menu_opening
state
tap More
wait 1
tap Show_Gacha_Per
until ScriptPopupGacha
wait 2
tap ShowTable
wait 1
tap OpenGacha
wait 10
until Draw not confirmed
wait 1
labels
state
tap ClickOk
wait 1
tap ClickClose
wait 1
settle
wait 2
state
tap Show_Tutorial
tap ChapterButtonClick
tap OnClicked
wait 3
tap GetHint
wait 1
solve
until GameClearPopup
wait 4
tap OnGoToListButton
wait 4
back
wait 4
back
wait 4
until SceneMain
settle
wait 2
state
SCRIPT
play() {  # play PORT SCRIPT OUT
  "$playtest" --data-dir "$data/game" --server "127.0.0.1:$1" --language en <"$2" >"$3" &
  pids+=("$!")
  wait "$!"
}
field() { grep '^{"controllers"' "$1" | sed -n "${2}p" | python3 -c "import json,sys; print(json.loads(sys.stdin.read())['$3'])"; }
fail() {
  echo "lost_draw: $*" >&2
  exit 1
}

play "$proxy_port" "$data/draw" "$data/printed.draw"
cat "$data/proxy.log"
grep -q "answer dropped" "$data/proxy.log" || fail "no answer was dropped"
grep -q "Draw not confirmed" "$data/printed.draw" || fail "the player was not told that the draw is not confirmed"
grep -q '"text":"Failed"' "$data/printed.draw" && fail "the draw was said to have failed"
start=$(field "$data/printed.draw" 1 hint)
echo "hints: $start at the start, $(field "$data/printed.draw" 3 hint) after the draw"
[ "$(field "$data/printed.draw" 3 hint)" = "$((start + 1))" ] || fail "the game does not hold the prize"
echo "hints: $(field "$data/printed.draw" 4 hint) after a hint used on a stage"
[ "$(field "$data/printed.draw" 4 hint)" = "$start" ] || fail "the hint used took the prize back"
compare "$data/server.db" "$data/printed.draw" hint="$start"
