#!/usr/bin/env bash
# One screen that waits on the server, played through a proxy that drops every answer to what it waits for:
# the screen must still leave a way out that a finger can take (playtest's tap fails on a popup open out of
# reach), and the game must end on the menu with its buttons in reach. The cases are the lines of
# dropped_answers.table: a name, the request whose answers are dropped ("command:first field") and the way
# there and out, its steps parted by " ; ".
# Usage: dropped_answers.sh PLAYTEST SERVER LINKCUT CASE
set -euo pipefail
playtest=$1 server=$2 linkcut=$3 case=$4
here=$(dirname "$0")
. "$here/links.sh"

line=$(awk -v name="$case" '$1 == name' "$here/dropped_answers.table")
if [ -z "$line" ]; then
  echo "dropped_answers: no case $case" >&2
  exit 1
fi
drop=$(awk '{print $2}' <<<"$line")
steps=$(cut -d' ' -f3- <<<"$line" | sed 's/^ *//; s/ ; /\n/g')

# The menu, its daily check-in closed, unless the case closes that itself (its first step waits for it); at
# the end the menu again, and its sheet opened and closed by touch.
opening=$menu_opening
if [ "$(head -n 1 <<<"$steps")" = "until ScriptPopupAttendance" ]; then opening="until SceneMain"; fi
script="$opening
$steps
until SceneMain
until Show_Ranking
tap More
wait 1
back
wait 1"

begin_through_proxy "$server" "$linkcut" --drop-answer-to "$drop" --drops 0
if ! "$playtest" --data-dir "$data/game" --server "127.0.0.1:$proxy_port" --language en <<<"$script" \
  >"$data/printed" 2>"$data/err"; then
  echo "dropped_answers: $case: $(grep -m1 'playtest:' "$data/err" || tail -n 3 "$data/err")" >&2
  exit 1
fi
if ! grep -q "answer dropped" "$data/proxy.log"; then
  echo "dropped_answers: $case: no answer to $drop was dropped" >&2
  exit 1
fi
echo "$case: left by touch with every answer to $drop dropped"
