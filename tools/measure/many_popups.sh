#!/usr/bin/env bash
# Opens and closes 200 popups in a row on the menu of a fresh data folder, without a window: the options, the
# shop, the goals, the mail, and from the More sheet the bag, the friends, the flags and the coupons, 25 times
# each. Each popup is drawn once it has opened (without a window only the frames looked at are drawn), so that
# its art and text are made. Prints the resident memory after every 40 popups, which should stay flat.
# Usage: tools/measure/many_popups.sh [PLAYTEST]   (default build/release/bin/playtest)
set -euo pipefail
playtest=${1:-build/release/bin/playtest}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
script() {
  printf 'until SceneMain\nuntil ScriptPopupAttendance\nwait 1\ntap ClickClose\nwait 3\nshot popup.png\nmemory\n'
  for round in $(seq 25); do
    printf 'tap Show_Option\nwait 1\nshot popup.png\ntap ClickClose\nwait 1\n'
    printf 'tap Show_Shop\nwait 1\nshot popup.png\ntap Close\nwait 1\n'
    printf 'tap Show_AchiPopup\nwait 1\nshot popup.png\ntap ClickClose\nwait 1\n'
    printf 'tap Show_Mail\nwait 1\nshot popup.png\ntap ClickClose\nwait 1\n'
    for popup in Show_Inven Show_Friend Show_Flag Show_Coupon; do
      printf 'tap More\nwait 1\ntap %s\nwait 1.5\nshot popup.png\ntap ClickClose\nwait 1\n' "$popup"
    done
    if (( round % 5 == 0 )); then printf 'memory\n'; fi
  done
}
script | "$playtest" --data-dir "$data" 2>"$data/err.txt" | sed -n 's/^resident MiB //p' | tr '\n' ' '
grep -m1 "playtest:" "$data/err.txt" || true
echo "(MiB resident, on the menu at the start and after every 40 popups)"
