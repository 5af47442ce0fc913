#!/usr/bin/env bash
# Plays 208 stages in a row on a fresh data folder, without a window: the 80 first clears of the first chapter,
# then its last 16 stages again and again from the stage list, closing each interstitial and gift bonus that
# comes. Each stage is drawn as it opens and with its results on screen (without a window only the frames looked at
# are drawn), so that its art and text are made. Prints the resident memory after every ten stages, which should
# stay flat.
# Usage: tools/measure/many_stages.sh [PLAYTEST]   (default build/release/bin/playtest)
set -euo pipefail
playtest=${1:-build/release/bin/playtest}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
script() {
  printf 'until SceneMain\nuntil ScriptPopupAttendance\nwait 1\ntap ClickClose\nwait 3\n'
  printf 'tap Show_Tutorial\ntap ChapterButtonClick\ntap OnClicked\nmemory\n'
  local played=0
  # One stage; the last of a round goes back to the list.
  stage() {
    printf 'shot stage.png\nsolve\nwait 2\ntap-if OnClose\nuntil GameClearPopup\nwait 3\nshot stage.png\n'
    if [ "$1" = last ]; then
      printf 'tap OnGoToListButton\nwait 3\ntap-if AdClose\nwait 1\n'
    else
      printf 'tap OnNextButton\nwait 2\ntap-if AdClose\n'
    fi
    played=$((played + 1))
    if (( played % 10 == 0 )); then printf 'memory\n'; fi
  }
  for i in $(seq 80); do stage "$( ((i == 80)) && echo last || echo next)"; done
  for _ in $(seq 8); do
    printf 'tap OnClicked\nwait 3\ntap-if AdClose\n'  # the list opens on its last page: stage 65
    for i in $(seq 16); do stage "$( ((i == 16)) && echo last || echo next)"; done
  done
  printf 'memory\n'
}
script | "$playtest" --data-dir "$data" 2>/dev/null | sed -n 's/^resident MiB //p' | tr '\n' ' '
echo "(MiB resident, at the start and after every ten stages)"
