#!/usr/bin/env bash
# Plays every_screen.txt, then test_scene.txt in a test build, in each language on a fresh data folder, saving
# their pictures under OUT/LANGUAGE and failing on a label that overflows, lacks a glyph, lacks its
# translation, cuts a word or lies under the banner.
# Hindi is not a system language: it is chosen in the options' picker first, on the same folder, so that the tour
# starts after that day's calendar.
# The engine's random source is seeded, so that each run picks the same daily and ranking stages.
# Usage: tour.sh PLAYTEST OUT [LANGUAGE...]   (default: all sixteen)
set -euo pipefail
playtest=$1
out=$2
shift 2
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(ko en ja zh_cn zh_tw pt es de ru ar fr id it vi hi th)
here=$(cd "$(dirname "$0")" && pwd)
failed=0
for language in "${languages[@]}"; do
  data=$(mktemp -d)
  mkdir -p "$out/$language"
  script=$(cat "$here/every_screen.txt")
  system=$language
  if [ "$language" = hi ]; then
    system=en
    printf '%s\n' 'until SceneMain' 'until ScriptPopupAttendance' 'wait 1' 'tap ClickClose' 'wait 2' \
      'tap Show_Option' 'wait 2' 'tap Button_Language' 'wait 2' 'tap Item_14' 'wait 3' |
      "$playtest" --data-dir "$data" --language en >/dev/null 2>"$out/$language/pick.log"
    # The day's calendar was shown while choosing: the tour starts on the menu.
    script=$(printf '%s\n' "$script" | sed '/^until ScriptPopupAttendance$/,/^tap ClickClose$/d')
  fi
  if [ "$language" = ko ]; then
    # Korean players are asked to agree to the terms first: both boxes ticked at their places on the screen.
    script=$(printf '%s\n' "$script" | awk '!done && $0 == "until SceneMain" {
      print "until ScriptPopupPolicy"; print "wait 1"; print "shot 00b_terms.png"; print "labels";
      print "drag 133 568 133 568"; print "wait 0.5"; print "drag 133 676 133 676"; print "tap Click_Apply";
      done = 1 } { print }')
  fi
  # Then the developer test scene of a test build, on the same folder: its guest is signed in already.
  if printf '%s\n' "$script" | PLAYTEST_SHOTS="$out/$language" "$playtest" --data-dir "$data" \
    --language "$system" --seed 1 >/dev/null 2>"$out/$language/log" &&
    PLAYTEST_SHOTS="$out/$language" "$playtest" --data-dir "$data" --language "$system" --seed 1 \
      --test-build --scene MainTestScene <"$here/test_scene.txt" >/dev/null 2>>"$out/$language/log"; then
    echo "$language: every screen, $(find "$out/$language" -name '*.png' | wc -l) pictures"
  else
    echo "$language: FAILED"
    grep -A20 '^playtest:' "$out/$language/log" || tail -n 5 "$out/$language/log"
    failed=1
  fi
  rm -rf "$data"
done
exit $failed
