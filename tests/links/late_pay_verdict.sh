#!/usr/bin/env bash
# A star pack whose pay log gets its verdict late: the proxy holds the server's answer to the pay log of the
# 100-star pack back for longer than the purchase waits, then passes it on. The game tells the player that
# the payment is not confirmed yet, and when the answer comes it credits the 100 stars with a toast: the
# server holds one payment and the wallets agree. Started again, the game credits nothing more.
# Usage: late_pay_verdict.sh PLAYTEST SERVER LINKCUT [SHOTS]
set -euo pipefail
playtest=$1 server=$2 linkcut=$3 shots=${4:-}
. "$(dirname "$0")/links.sh"
begin_through_proxy "$server" "$linkcut" --delay-answer-to pay:sixfold_star_1100 "${LATE_SECONDS:-9}"
shot() { [ -n "$shots" ] && echo "shot $shots/$1.png" || true; }
cat >"$data/buy" <<SCRIPT
$menu_opening
tap Show_Tutorial
wait 3
tap OpenShopClicked
until ScriptPopupShopLite
wait 3
state
tap ShopDetail_BuyStar_0
until OnBuy
wait 1
tap OnBuy
until ClickOk
wait 1
$(shot pending)
labels
state
tap ClickOk
wait 4
$(shot credited)
labels
settle
wait 2
state
SCRIPT
cat >"$data/again" <<SCRIPT
until SceneMain
wait 8
settle
state
SCRIPT
play() {  # play PORT SCRIPT OUT
  "$playtest" --data-dir "$data/game" --server "127.0.0.1:$1" --language "${LINK_LANGUAGE:-en}" <"$2" >"$3" 2>"$3.log" &
  pids+=("$!")
  wait "$!"
}
payments() {
  python3 - "$data/server.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
print(" ".join(f"{n}:{m}" for n, m in db.execute("SELECT name, money FROM payments ORDER BY number")))
PY
}
gem() { grep '^{"controllers"' "$1" | sed -n "${2}p" | python3 -c 'import json,sys; print(json.loads(sys.stdin.read())["gem"])'; }
fail() {
  for f in "$data"/printed.{buy,again}; do
    grep '^{"controllers"' "$f" | python3 -c '
import json, sys
for line in sys.stdin:
    state = json.loads(line)
    print(sys.argv[1], "gem", state["gem"], [l.get("text") for l in state.get("labels", [])][:40])
' "${f##*/}" >&2
  done
  echo "late_pay_verdict: $*" >&2
  exit 1
}
english() { [ "${LINK_LANGUAGE:-en}" = en ]; }

play "$proxy_port" "$data/buy" "$data/printed.buy"
cat "$data/proxy.log"
grep -q "answer passed late" "$data/proxy.log" || fail "no answer was held back and passed on"
echo "payments: $(payments)"
[ "$(payments)" = "sixfold_star_1100:1100" ] || fail "the server does not hold the one payment"
before=$(gem "$data/printed.buy" 1)
[ "$(gem "$data/printed.buy" 2)" = "$before" ] || fail "stars were credited before the verdict"
grep -q "not confirmed" "$data/printed.buy" || ! english || fail "the player was not told to wait"
grep -q "SHOW TOAST : Payment confirmed" "$data/printed.buy.log" || ! english || fail "no toast for the late verdict"
[ "$(gem "$data/printed.buy" 3)" = "$((before + 100))" ] || fail "the 100 stars were not credited late"
compare "$data/server.db" "$data/printed.buy"

play "$server_port" "$data/again" "$data/printed.again"
[ "$(gem "$data/printed.again" 1)" = "$((before + 100))" ] || fail "the stars were credited twice"
compare "$data/server.db" "$data/printed.again"
