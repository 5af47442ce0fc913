#!/usr/bin/env bash
# A shop purchase whose answer never comes: the proxy drops every answer to it and cuts the link each time.
# The server makes the sale once; the player is told that it could not be confirmed, not that it failed, and
# the open shop shows the wallet and the items the sale left, which the game holds as the server does.
#   item     one Four-leaf Clover bought for its catalogue price in gold: that much less gold, one clover more
#   package  the rainbow package bought for its price in stars (a new account starts with just that many):
#            no stars left, and the package's items added
# Usage: lost_purchase.sh PLAYTEST SERVER LINKCUT CASE
set -euo pipefail
playtest=$1 server=$2 linkcut=$3 case=$4
. "$(dirname "$0")/links.sh"
# What the content says: the clover's price, the rainbow package's price and contents.
read -r clover_gold package_gem package_data < <(python3 - "$shipped_content" <<'PY'
import json, sys
content = json.load(open(sys.argv[1], encoding="utf-8"))
clover = next(i for i in content["catalogue"]["items"] if i["uid"] == 101)
rainbow = next(p for p in content["packages"] if p["pid"] == "rainbow")
print(clover["buy_gold"], rainbow["buy_gem"], rainbow["data"])
PY
)
server_content() {
  python3 - "$shipped_content" "$package_gem" <<'PY'
import json, sys
content = json.load(open(sys.argv[1], encoding="utf-8"))
content["new_account"]["gem"] = int(sys.argv[2])
print(json.dumps(content, ensure_ascii=False))
PY
}
case $case in
  item)
    drop=inven:buy
    buy='tap Buy_101
until ClickOk
wait 1
tap ClickOk'
    after='' ;;
  package)
    drop=pakage:buy
    buy='tap Tab 2
until Buy_rainbow
wait 1
tap Buy_rainbow
until Click_Buy
wait 1
tap Click_Buy
until ClickOk
wait 1
tap ClickOk'
    # The detail closed, the items' tab shows the counts.
    after='tap PopupShopDetail/Close
wait 1
tap Tab 0
wait 2
state' ;;
  *) echo "lost_purchase: no case $case" >&2; exit 1 ;;
esac
begin_through_proxy "$server" "$linkcut" --drop-answer-to "$drop" --drops 0
cat >"$data/script" <<SCRIPT
$menu_opening
tap Show_Shop
until Buy_101
wait 2
state
$buy
wait 10
until Purchase not confirmed
wait 1
labels
state
tap ClickOk
settle
wait 2
state
$after
SCRIPT
"$playtest" --data-dir "$data/game" --server "127.0.0.1:$proxy_port" --language en <"$data/script" >"$data/printed" &
pids+=("$!")
wait "$!"
cat "$data/proxy.log"
fail() {
  echo "lost_purchase: $case: $*" >&2
  exit 1
}
grep -q "answer dropped" "$data/proxy.log" || fail "no answer was dropped"
grep -q "Purchase not confirmed" "$data/printed" || fail "the player was not told that it is not confirmed"
grep -q '"text":"Failed"' "$data/printed" && fail "the purchase was said to have failed"
# The figures the purchase leaves, from the first state line.
grep -m1 '^{"controllers"' "$data/printed" >"$data/first"
expected=$(python3 - "$data/first" "$case" "$clover_gold" "$package_gem" "$package_data" <<'PY'
import json, sys
first, case, gold, gem, data = sys.argv[1:6]
state = json.load(open(first, encoding="utf-8"))
items = state["items"]
if case == "item":
    print(f"gold={state['gold'] - int(gold)} 101={items.get('101', 0) + 1}")
else:
    want = [f"gem={state['gem'] - int(gem)}"]
    for entry in data.split(","):
        uid, count = entry.split(":")
        want.append(f"{uid}={items.get(uid, 0) + int(count)}")
    print(" ".join(want))
PY
)
echo "expected after the purchase: $expected"
# shellcheck disable=SC2086
compare "$data/server.db" "$data/printed" $expected
# What the shop shows: the wallet's figure and the clovers owned.
last=$(grep '^{"controllers"' "$data/printed" | tail -n 1)
for want in $expected; do
  name=${want%%=*} value=${want#*=}
  case $name in
    gold | gem) text=$value ;;
    101) text="Owned $value" ;;
    *) continue ;;
  esac
  grep -qF "\"text\":\"$text\"" <<<"$last" || fail "the shop does not show $text"
done
