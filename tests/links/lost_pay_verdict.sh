#!/usr/bin/env bash
# A star pack whose pay log never gets its verdict: the proxy drops every answer to the pay log of the
# 100-star pack and cuts the link each time. The server records the payment; the game tells the player that
# it is not confirmed yet and credits nothing. Started again on the same data folder with a plain link, the
# game hands the unfinished purchase to the server again, which answers it as before, and credits the 100
# stars once: the server holds one payment and the wallets agree. A third start credits nothing more.
# The edition names the store: the phone's billing (Plessimar), which keeps the unfinished purchase itself,
# or MolPay (Brevantmolpay), whose payments the game keeps until the server has given its verdict.
# Usage: lost_pay_verdict.sh PLAYTEST SERVER LINKCUT [EDITION [SHOTS]]
set -euo pipefail
playtest=$1 server=$2 linkcut=$3 edition=${4:-Plessimar} shots=${5:-}
. "$(dirname "$0")/links.sh"
case $edition in
  Plessimar) product=sixfold_star_1100 ;;
  Brevantmolpay) product=star1100 ;;
  *) echo "lost_pay_verdict: no edition $edition" >&2; exit 1 ;;
esac
begin_through_proxy "$server" "$linkcut" --drop-answer-to "pay:$product" --drops 0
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
wait 1
SCRIPT
cat >"$data/again" <<SCRIPT
until SceneMain
until ClickOk
wait 1
$(shot credited)
labels
tap ClickOk
settle
wait 2
state
SCRIPT
cat >"$data/third" <<SCRIPT
until SceneMain
wait 8
settle
state
SCRIPT
play() {  # play PORT SCRIPT OUT
  "$playtest" --data-dir "$data/game" --server "127.0.0.1:$1" --edition "$edition" --language "${LINK_LANGUAGE:-en}" \
    <"$2" >"$3" &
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
  for f in "$data"/printed.*; do
    grep '^{"controllers"' "$f" | python3 -c '
import json, sys
for line in sys.stdin:
    state = json.loads(line)
    print(sys.argv[1], "gem", state["gem"], [l.get("text") for l in state.get("labels", [])][:40])
' "${f##*/}" >&2
  done
  echo "lost_pay_verdict: $*" >&2
  exit 1
}

play "$proxy_port" "$data/buy" "$data/printed.buy"
cat "$data/proxy.log"
grep -q "answer dropped" "$data/proxy.log" || fail "no answer was dropped"
echo "payments after the lost verdict: $(payments)"
[ "$(payments)" = "$product:1100" ] || fail "the server does not hold the one payment"
before=$(gem "$data/printed.buy" 1)
[ "$(gem "$data/printed.buy" 2)" = "$before" ] || fail "stars were credited without a verdict"
grep -q "not confirmed" "$data/printed.buy" || [ "${LINK_LANGUAGE:-en}" != en ] ||
  fail "the player was not told that the payment is not confirmed yet"

play "$server_port" "$data/again" "$data/printed.again"
echo "payments after the restart: $(payments)"
[ "$(payments)" = "$product:1100" ] || fail "the payment is not held once"
[ "$(gem "$data/printed.again" 1)" = "$((before + 100))" ] || fail "the 100 stars were not credited at the start"
compare "$data/server.db" "$data/printed.again"

play "$server_port" "$data/third" "$data/printed.third"
[ "$(gem "$data/printed.third" 1)" = "$((before + 100))" ] || fail "the stars were credited twice"
compare "$data/server.db" "$data/printed.third"
