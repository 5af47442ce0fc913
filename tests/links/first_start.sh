#!/usr/bin/env bash
# A first start on a fresh device through a proxy that loses lines: cuts at random lines, or the answer to
# one request of the start dropped with its link (the version read, the switches, the social login, the
# suggested name, the join, the login). Whatever line is lost, the start carries on until the player has an
# account and is logged in; once settled, the game shows the server's account and wallet, and the server
# holds the day's check-in gold.
# Usage: first_start.sh PLAYTEST SERVER LINKCUT PROXY_OPTION...
#   e.g. --seed 808 --cut-chance 0.1, or --drop-answer-to ge_pu:my_name --drops 1
set -euo pipefail
playtest=$1 server=$2 linkcut=$3
shift 3
case="$*"
. "$(dirname "$0")/links.sh"
begin_through_proxy "$server" "$linkcut" "$@" --log-lines
cat >"$data/script" <<'SCRIPT'
until SceneMain
wait 6
tap-if ClickClose
wait 3
settle
wait 4
tap-if ClickClose
wait 8
settle
state
SCRIPT
started=$SECONDS
status=0
PLAYTEST_SERVER_DB="$data/server.db" "$playtest" --data-dir "$data/game" --server "127.0.0.1:$proxy_port" \
  --language en <"$data/script" >"$data/printed" 2>"$data/err" &
pids+=("$!")
wait "$!" || status=$?
took=$((SECONDS - started))
grep ' cut ' "$data/proxy.log" | sed 's/^linkcut: //' | cut -c1-100
# What went over the links, when something fails.
trap 'code=$?; [ $code = 0 ] || grep -v " me$" "$data/proxy.log"; kill "${pids[@]}" 2>/dev/null || true; rm -rf "$data"; exit $code' EXIT
if [ "$status" != 0 ]; then
  echo "first_start: $case: $(grep -m1 'playtest:' "$data/err" || tail -n 3 "$data/err")" >&2
  exit 1
fi
echo "first_start: $case settled in $took s"
if [[ "$case" == *--drop-answer-to* ]] && ! grep -q "answer dropped" "$data/proxy.log"; then
  echo "first_start: $case: no answer was dropped" >&2
  exit 1
fi
state=$(grep '^{"controllers"' "$data/printed" | tail -n 1)
for want in '"logged_in":true' '"wallet_as_server":true'; do
  grep -qF "$want" <<<"$state" || { echo "first_start: $case: the state lacks $want" >&2; exit 1; }
done
[ "$took" -lt 150 ] || { echo "first_start: $case took $took s" >&2; exit 1; }
# The login of the day gives 100 gold, which nothing of the first start spends: the server must hold it for
# the device's account, the only guest made (a join whose answer was lost leaves no second account).
python3 - "$data/server.db" "$state" <<'PY'
import json, sqlite3, sys
account = json.loads(sys.argv[2])["account"]
db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
row = db.execute("SELECT gold FROM accounts WHERE login_id = ?", (account,)).fetchone()
guests = [r[0] for r in db.execute("SELECT login_id FROM accounts WHERE login_id LIKE 'guest%'")]
print(f"first_start: the server holds {row[0] if row else 'no account'} gold for {account!r}; guests {guests}")
sys.exit(0 if row and row[0] == 100 and guests == [account] else 1)
PY
