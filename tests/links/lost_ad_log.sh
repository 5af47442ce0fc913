#!/usr/bin/env bash
# An ad log whose answer is lost with its link: the proxy drops the server's answer to the first log of a
# watched film and cuts the link. The game sends the log again after its saved login; the server answers it as
# before, so the free box's film is logged once as started and once as watched.
# Usage: lost_ad_log.sh PLAYTEST SERVER LINKCUT
set -euo pipefail
playtest=$1 server=$2 linkcut=$3
. "$(dirname "$0")/links.sh"
begin_through_proxy "$server" "$linkcut" --drop-answer-to pay_ad:movie_e
cat >"$data/script" <<SCRIPT
$menu_opening
tap More
wait 1
tap Show_Gacha_Time
until AdClose
wait 3.5
tap AdClose
until ScriptPopupReward
settle
wait 1
state
SCRIPT
"$playtest" --data-dir "$data/game" --server "127.0.0.1:$proxy_port" --language en <"$data/script" >"$data/printed" &
pids+=("$!")
wait "$!"
cat "$data/proxy.log"
grep -q "answer dropped" "$data/proxy.log" || { echo "lost_ad_log: no answer was dropped" >&2; exit 1; }
logged=$(python3 - "$data/server.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
rows = db.execute("SELECT name, count FROM logs WHERE kind = 'ad' ORDER BY name").fetchall()
print(" ".join(f"{name.split(':')[0]}={count}" for name, count in rows))
PY
)
echo "ad log: $logged"
[ "$logged" = "movie_e=1 movie_s=1" ] || { echo "lost_ad_log: the film is not logged once" >&2; exit 1; }
compare "$data/server.db" "$data/printed"
