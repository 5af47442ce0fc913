#!/usr/bin/env bash
# A new player's first start, with the day's check-in of 100 gold paid at the login, ends with those 100 gold
# on the server and in the game, whatever the start lost on the way: the answer to the quick account's name,
# or to the version read; and a first start offline that clears a stage (3 gold), then a start online on the
# same folder, ends at 103.
# Usage: first_start_gold.sh PLAYTEST SERVER LINKCUT CASE
set -euo pipefail
playtest=$1 server=$2 linkcut=$3 case=$4
. "$(dirname "$0")/links.sh"
# The shop is opened at the end, so that the game has read the items too.
online='until SceneMain
wait 6
tap-if ClickClose
wait 3
settle
tap Show_Shop
until Buy_101
wait 2
state'
play() {
  "$playtest" --data-dir "$data/game" --language en "$@" <"$data/script" >>"$data/printed" &
  pids+=("$!")
  wait "$!"
}
case $case in
  my_name | ver_and)
    begin_through_proxy "$server" "$linkcut" --drop-answer-to "ge_pu:$case" --drops 1
    printf '%s\n' "$online" >"$data/script"
    play --server "127.0.0.1:$proxy_port"
    grep -q "answer dropped" "$data/proxy.log" || { echo "first_start_gold: no answer was dropped" >&2; exit 1; }
    compare "$data/server.db" "$data/printed" gold=100
    ;;
  offline_clear)
    begin "$server"
    cat >"$data/script" <<SCRIPT
until SceneMain
wait 3
tap-if ClickClose
tap Show_Tutorial
tap ChapterButtonClick
tap OnClicked
solve
until GameClearPopup
wait 4
state
SCRIPT
    play --server "127.0.0.1:$server_port" --offline
    printf '%s\n' "$online" >"$data/script"
    play --server "127.0.0.1:$server_port"
    compare "$data/server.db" "$data/printed" gold=103
    ;;
  *) echo "first_start_gold: no case $case" >&2; exit 2 ;;
esac
