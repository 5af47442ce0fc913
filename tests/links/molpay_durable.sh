#!/usr/bin/env bash
# MolPay remembers what it was paid, across restarts of the game: the developer scene's non-consumable test
# product, bought once, is not paid for again after a restart (no payment sheet, "Already Purchased"), the
# check finds it owned, and a restore hands it back. The server holds the one payment.
# Usage: molpay_durable.sh PLAYTEST SERVER LINKCUT
set -euo pipefail
playtest=$1 server=$2
. "$(dirname "$0")/links.sh"
begin "$server"
product=InAppProductNonConsumableTest
# The first start makes the guest whose saved login the developer scene uses.
cat >"$data/guest" <<SCRIPT
$menu_opening
state
SCRIPT
# The developer scene's purchases, the non-consumable bought.
buy_durable="until MainTestScene
wait 3
tap-if GameServiceViewClose
wait 1
tap Tab_cart-fill
wait 1
tap OnNotConsumablePurchaseButtonClicked"
cat >"$data/buy" <<SCRIPT
$buy_durable
until SheetBuy
wait 1
tap SheetBuy
until AlertButton0
wait 1
state
tap AlertButton0
wait 1
SCRIPT
cat >"$data/again" <<SCRIPT
$buy_durable
until AlertButton0
absent SheetBuy
wait 1
state
tap AlertButton0
wait 1
tap OnCheckPurchaseButtonClicked
until AlertButton0
wait 1
state
tap AlertButton0
wait 1
tap OnPurchaseRestoreButtonClicked
until AlertButton0
wait 1
tap AlertButton0
wait 1
SCRIPT
play() {  # play SCRIPT OUT [OPTIONS...]
  local script=$1 out=$2
  shift 2
  "$playtest" --data-dir "$data/game" --server "127.0.0.1:$server_port" --edition Brevantmolpay --language en \
    "$@" <"$script" >"$out" 2>"$out.log" &
  pids+=("$!")
  wait "$!" || fail "$(grep -m1 'playtest:' "$out.log" || tail -n 3 "$out.log")"
}
payments() {
  python3 - "$data/server.db" "$product" <<'PY'
import sqlite3, sys
db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
print(db.execute("SELECT COUNT(*) FROM payments WHERE name = ?", (sys.argv[2],)).fetchone()[0])
PY
}
fail() {
  echo "molpay_durable: $*" >&2
  exit 1
}

play "$data/guest" "$data/printed.guest"
play "$data/buy" "$data/printed.buy" --test-build --scene MainTestScene
grep -qF "(Paid (simulated))" "$data/printed.buy" || fail "the first purchase was not paid"
[ "$(payments)" = 1 ] || fail "the server does not hold the payment"
play "$data/again" "$data/printed.again" --test-build --scene MainTestScene
echo "payments of $product after a restart and a second purchase: $(payments)"
[ "$(payments)" = 1 ] || fail "the product was paid for again"
grep -qF "(Already Purchased)" "$data/printed.again" || fail "the second purchase was not answered as owned"
grep '^{"controllers"' "$data/printed.again" | sed -n 2p | grep -qF '"text":"Purchased"' || fail "the check did not find it owned"
grep -q "result.InAppProductKey: $product" "$data/printed.again.log" || fail "the restore did not hand it back"
grep -A1 "result.InAppProductKey: $product" "$data/printed.again.log" | grep -q "result.IsSuccess: true" ||
  fail "the restore did not confirm it"
