#!/usr/bin/env bash
# An account deletion whose answer is lost with its link: the proxy drops the server's answer to the deletion
# and cuts the link. The server has deleted the account; the game finds that out, wipes the device's data and
# starts again as a new guest, so that the server keeps that new account alone and the next start logs it in.
# Usage: lost_deletion.sh PLAYTEST SERVER LINKCUT
set -euo pipefail
playtest=$1 server=$2 linkcut=$3
. "$(dirname "$0")/links.sh"
begin_through_proxy "$server" "$linkcut" --drop-answer-to KILL_ME:
cat >"$data/script" <<SCRIPT
$menu_opening
state
tap More
wait 1
tap Show_LeaveAccount
until ClickOk
wait 1
tap ClickOk
until ScriptPopupLeaveAccount
wait 1
tap Click_LeaveAccount
until ScriptPopupOk
wait 1
state
tap ClickOk
until SceneMain
wait 3
tap-if ClickClose
settle
state
SCRIPT
cat >"$data/again" <<SCRIPT
until SceneMain
wait 5
tap-if ClickClose
settle
state
SCRIPT
play() {
  "$playtest" --data-dir "$data/game" --server "127.0.0.1:$proxy_port" --language en <"$1" >>"$data/printed" &
  pids+=("$!")
  wait "$!"
}
play "$data/script"
play "$data/again"
cat "$data/proxy.log"
grep -q "answer dropped" "$data/proxy.log" || { echo "lost_deletion: no answer was dropped" >&2; exit 1; }
grep -qF '"text":"Account Deleted"' "$data/printed" || { echo "lost_deletion: the deletion was not reported" >&2; exit 1; }
first=$(grep -m1 '^{"controllers"' "$data/printed" | grep -o '"account":"[^"]*"')
last=$(tail -n 1 "$data/printed")
accounts=$(python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute("SELECT COUNT(*) FROM accounts WHERE sample = 0").fetchone()[0])' "$data/server.db")
[ "$accounts" = 1 ] || { echo "lost_deletion: the server keeps $accounts accounts, not the new one alone" >&2; exit 1; }
grep -qF '"logged_in":true' <<<"$last" || { echo "lost_deletion: the next start is not logged in" >&2; exit 1; }
if grep -qF "$first" <<<"$last"; then echo "lost_deletion: the deleted account is still on the device" >&2; exit 1; fi
