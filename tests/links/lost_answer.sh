#!/usr/bin/env bash
# A purchase whose answer is lost with its link: the proxy drops the server's answer to the first shop
# purchase and cuts the link. One Four-leaf Clover (30 gold) bought from 100 gold and 3 clovers leaves the
# server at 70 gold and 4 clovers, and the game shows 70. A second purchase alike on the new link is made:
# 40 gold and 5 clovers.
# Usage: lost_answer.sh PLAYTEST SERVER LINKCUT
set -euo pipefail
playtest=$1 server=$2 linkcut=$3
. "$(dirname "$0")/links.sh"
begin_through_proxy "$server" "$linkcut" --drop-answer-to inven:buy
cat >"$data/script" <<SCRIPT
$menu_opening
tap Show_Shop
until Buy_101
wait 2
state
tap Buy_101
until ClickOk
wait 1
tap ClickOk
until ScriptPopupShop
settle
wait 1
state
tap Buy_101
until ClickOk
wait 1
tap ClickOk
settle
wait 1
state
SCRIPT
"$playtest" --data-dir "$data/game" --server "127.0.0.1:$proxy_port" --language en <"$data/script" >"$data/printed" &
pids+=("$!")
wait "$!"
cat "$data/proxy.log"
grep -q "answer dropped" "$data/proxy.log" || { echo "lost_answer: no answer was dropped" >&2; exit 1; }
first=$(grep -m1 '^{"controllers"' "$data/printed")
for start in '"gold":100' '"101":3'; do
  grep -qF "$start" <<<"$first" || { echo "lost_answer: the shop did not start from $start" >&2; exit 1; }
done
after_lost=$(grep '^{"controllers"' "$data/printed" | sed -n 2p)
# What the shop shows after the lost answer: the wallet's 70 and the clovers owned.
grep -qF '{"overflows":false,"text":"70"}' <<<"$after_lost" || { echo "lost_answer: the shop does not show 70" >&2; exit 1; }
grep -qF '"text":"Owned 4"' <<<"$after_lost" || { echo "lost_answer: the shop does not show 4 clovers" >&2; exit 1; }
compare "$data/server.db" "$data/printed" gold=40 101=5
tail -n 1 "$data/printed" | grep -qF '{"overflows":false,"text":"40"}' || { echo "lost_answer: the shop does not show 40" >&2; exit 1; }
tail -n 1 "$data/printed" | grep -qF '"text":"Owned 5"' || { echo "lost_answer: the shop does not show 5 clovers" >&2; exit 1; }
