#!/usr/bin/env bash
# The free box's reward while every answer to the ad log is lost with its link: the log's request fails after
# its tries, and the box's spend and its 30 stars, queued behind it, are still done once and shown.
# Usage: ad_reward.sh PLAYTEST SERVER LINKCUT
set -euo pipefail
playtest=$1 server=$2 linkcut=$3
. "$(dirname "$0")/links.sh"
begin_through_proxy "$server" "$linkcut" --drop-answer-to pay_ad --drops 0
cat >"$data/script" <<SCRIPT
$menu_opening
tap More
wait 1
tap Show_Gacha_Time
until AdClose
until Reward in 1
wait 2
back
wait 20
until Ad Reward
settle
state
SCRIPT
"$playtest" --data-dir "$data/game" --server "127.0.0.1:$proxy_port" --language en <"$data/script" >"$data/printed" &
pids+=("$!")
wait "$!"
grep -q "answer dropped" "$data/proxy.log" || { echo "ad_reward: no answer was dropped" >&2; exit 1; }
compare "$data/server.db" "$data/printed" gem=30
