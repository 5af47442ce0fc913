#!/usr/bin/env bash
# Two phones of one player on a server run alone, the first of them offline for a while. The first links a
# Facebook account; the second, signed in to the same one, takes that account. The first, offline, clears
# the first stage (3 stars, 3 gold); meanwhile the second clears the first three stages and buys the 100-star
# pack. When the first comes back online, the server holds what both phones did: the stars and gold of the
# second, the pack's 100 stars, and the first's 3 stars and 3 gold on top; three stages cleared with their
# stars, on the server and on both phones.
# Usage: two_phones_offline.sh PLAYTEST SERVER
set -euo pipefail
playtest=$1 server=$2
. "$(dirname "$0")/links.sh"
begin "$server"
export PLAYTEST_SERVER_DB="$data/server.db"
later='until SceneMain
wait 5
tap-if ClickClose
wait 3
settle'
clear_first='tap Show_Tutorial
tap ChapterButtonClick
tap OnClicked
solve
until GameClearPopup
wait 4'
cat >"$data/link" <<SCRIPT
$menu_opening
tap Show_Option
until Button_Social
wait 1
tap Button_Social
until SocialLoginConfirm
wait 1
tap SocialLoginConfirm
until ScriptPopupOk
wait 1
tap ClickOk
wait 1
tap ClickClose
settle
state
SCRIPT
cat >"$data/take" <<SCRIPT
$menu_opening
wait 2
tap Show_Option
until Button_Social
wait 1
tap Button_Social
until ClickOk
wait 1
tap ClickOk
$later
state
SCRIPT
cat >"$data/offline" <<SCRIPT
until SceneMain
wait 3
tap-if ClickClose
$clear_first
state
SCRIPT
cat >"$data/online" <<SCRIPT
$later
$clear_first
tap OnNextButton
wait 3
solve
until GameClearPopup
wait 4
tap OnNextButton
wait 3
solve
until GameClearPopup
wait 4
tap OnGoToListButton
wait 3
tap OpenShopClicked
until ScriptPopupShopLite
wait 3
tap ShopDetail_BuyStar_0
until OnBuy
wait 1
tap OnBuy
until ClickOk
wait 1
tap ClickOk
wait 1
settle
state
SCRIPT
cat >"$data/back" <<SCRIPT
$later
state
SCRIPT
play() {
  local phone=$1 script=$2
  shift 2
  "$playtest" --data-dir "$data/$phone" --server "127.0.0.1:$server_port" --language en "$@" <"$data/$script" \
    >>"$data/$phone.printed" &
  pids+=("$!")
  wait "$!"
}
figures() {
  python3 - "$data/server.db" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
number, gem, gold = db.execute("SELECT number, gem, gold FROM accounts WHERE number = (SELECT account FROM"
                                " social_links WHERE type = 'facebook')").fetchone()
value = lambda name: (db.execute("SELECT value FROM player_values WHERE account = ? AND name = ?",
                                 (number, name)).fetchone() or [""])[0]
stars = {e["ChapterId"]: e["Data"] for e in json.loads(value("stage_info") or "{}").get("StarCount", [])}
chapters = {e["Id"]: e["Count"] for e in json.loads(value("chapter_info") or "{}").get("ChapterInfo", [])}
payments = db.execute("SELECT COUNT(*) FROM payments WHERE account = ?", (number,)).fetchone()[0]
print(gem, gold, stars.get("1", "")[:3], chapters.get("1", ""), payments)
PY
}
play one link
mkdir -p "$data/two"
python3 - "$data/one/settings.json" "$data/two/settings.json" <<'PY'
import json, sys
token = json.load(open(sys.argv[1], encoding="utf-8"))["Phone.Social.Token"]
json.dump({"Phone.Social.Token": token}, open(sys.argv[2], "w", encoding="utf-8"))
PY
play two take
play one offline --offline
play two online
read -r gem gold stars chapter payments < <(figures)
echo "after the second phone: $gem stars, $gold gold, stages $stars, chapter count $chapter, $payments payments"
[ "$stars" = 333 ] && [ "$chapter" = 3 ] && [ "$payments" = 1 ] || {
  echo "two_phones_offline: the second phone's clears or purchase are not on the server" >&2
  exit 1
}
play one back
read -r gem_after gold_after stars chapter payments < <(figures)
echo "after the first phone came back: $gem_after stars, $gold_after gold, stages $stars, chapter count $chapter"
fail=0
[ "$gem_after" = $((gem + 3)) ] || { echo "two_phones_offline: $gem_after stars, not $((gem + 3))" >&2; fail=1; }
[ "$gold_after" = $((gold + 3)) ] || { echo "two_phones_offline: $gold_after gold, not $((gold + 3))" >&2; fail=1; }
[ "$stars" = 333 ] && [ "$chapter" = 3 ] || { echo "two_phones_offline: the clears moved back" >&2; fail=1; }
[ "$payments" = 1 ] || { echo "two_phones_offline: $payments payments" >&2; fail=1; }
# shows PHONE: the phone's last `state` shows the server's figures, logged in, and the three clears.
shows() {
  python3 - "$data/$1.printed" "$gem_after" "$gold_after" <<'PY' || fail=1
import json, sys
state = json.loads([l for l in open(sys.argv[1], encoding="utf-8") if l.startswith('{"controllers"')][-1])
seen = (state["logged_in"], state["gem"], state["gold"], state["clears"])
want = (True, int(sys.argv[2]), int(sys.argv[3]), 3)
print(f"{sys.argv[1]}: logged in, stars, gold, clears {seen}")
if seen != want:
    sys.exit(f"two_phones_offline: the phone shows {seen}, not {want}")
PY
}
shows one
# The second phone's next start shows the same.
play two back
shows two
exit $fail
