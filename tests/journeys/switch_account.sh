#!/usr/bin/env bash
# Two phones of one player on a server run alone. The first links a Facebook account and clears a stage. The
# second, a new guest signed in to the same Facebook account, links it too: the account is in use, the player
# takes it, and the phone enters it at once and at every later start, with its wallet and its clear.
# Usage: switch_account.sh PLAYTEST SERVER
set -euo pipefail
playtest=$1 server=$2
. "$(dirname "$0")/../links/links.sh"
begin "$server"
export PLAYTEST_SERVER_DB="$data/server.db"
cat >"$data/first" <<SCRIPT
until SceneMain
until ScriptPopupAttendance
wait 1
tap ClickClose
wait 5
tap Show_Option
until Button_Social
wait 1
tap Button_Social
until SocialLoginConfirm
wait 1
tap SocialLoginConfirm
until ScriptPopupOk
wait 1
tap ClickOk
wait 1
tap ClickClose
wait 1
tap Show_Tutorial
tap ChapterButtonClick
tap OnClicked
solve
until GameClearPopup
wait 4
state
SCRIPT
cat >"$data/second" <<SCRIPT
until SceneMain
until ScriptPopupAttendance
wait 1
tap ClickClose
wait 5
tap Show_Option
until Button_Social
wait 1
tap Button_Social
until ClickOk
wait 1
tap ClickOk
until SceneMain
wait 5
tap-if ClickClose
wait 3
settle
state
SCRIPT
cat >"$data/again" <<SCRIPT
until SceneMain
wait 5
tap-if ClickClose
wait 3
settle
state
SCRIPT
play() {
  "$playtest" --data-dir "$data/$1" --server "127.0.0.1:$server_port" --language en <"$data/$2" >>"$data/$1.printed" &
  pids+=("$!")
  wait "$!"
}
play one first
# The second phone is signed in to the same Facebook account as the first.
mkdir -p "$data/two"
python3 - "$data/one/settings.json" "$data/two/settings.json" <<'PY'
import json, sys
token = json.load(open(sys.argv[1], encoding="utf-8"))["Phone.Social.Token"]
json.dump({"Phone.Social.Token": token}, open(sys.argv[2], "w", encoding="utf-8"))
PY
play two second
play two again
tail -n 1 "$data/one.printed" | grep -o '"clears".*' >&2
grep -o '"clears".*' "$data/two.printed" >&2
check() {
  grep -qF -- "$2" <<<"$1" || { echo "switch_account: expected $2 in: $1" >&2; exit 1; }
}
first=$(tail -n 1 "$data/one.printed")
check "$first" '"clears":1,"server_accounts":1,'
check "$first" '"logged_in":true,"login_account":1,"wallet_as_server":true,"social":"facebook"'
for run in 1 2; do
  line=$(grep '^{"controllers"' "$data/two.printed" | sed -n "${run}p")
  check "$line" '"clears":1,"server_accounts":2,'
  check "$line" '"logged_in":true,"login_account":1,"wallet_as_server":true,"social":"facebook"'
done
