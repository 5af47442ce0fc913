#!/usr/bin/env bash
# Presses every button that a finger can reach on each screen of the tour (each place where every_screen.txt
# checks the labels), in English, and fails on one whose press changes nothing a player could notice. Each
# screen is swept in a game of its own, several at once: the tour is played up to that screen and the sweep
# presses the buttons in turn. A press that cannot be undone on the spot (closing the screen, a purchase)
# ends that game, and the next game sweeps on from the button after it. OUT/sweep.txt holds what each press
# came to.
# Usage: sweep.sh PLAYTEST OUT [SCREEN...]   (default: every screen)
set -euo pipefail
playtest=$1
out=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
screens=("$@")
count=$(grep -c '^labels' "$here/every_screen.txt")
[ ${#screens[@]} -gt 0 ] || mapfile -t screens < <(seq 1 "$count")

sweep_screen() {
  local playtest=$1 out=$2 tour=$3 screen=$4 from=0 runs=0 rc data stopped last
  : >"$out/$screen.txt"
  while :; do
    runs=$((runs + 1))
    if [ "$runs" -gt 60 ]; then
      echo "sweep $screen: more than 60 games" >>"$out/$screen.txt"
      return 1
    fi
    data=$(mktemp -d)
    rc=0
    { awk -v n="$screen" '{ print } $1 == "labels" && ++seen == n { exit }' "$tour"
      echo "sweep $screen $from"; } |
      SDL_AUDIODRIVER=dummy "$playtest" --data-dir "$data" --language en --seed 1 >"$out/$screen.out" \
        2>"$out/$screen.log" || rc=$?
    rm -rf "$data"
    grep '^sweep' "$out/$screen.out" >>"$out/$screen.txt" || true
    stopped=$(sed -n "s/^sweep $screen stopped after \([0-9]*\) .*/\1/p" "$out/$screen.out" | tail -n 1)
    if [ -n "$stopped" ]; then
      from=$((stopped + 1))
      continue
    fi
    if [ "$rc" -ne 0 ] && ! grep -q "^sweep $screen dead:" "$out/$screen.out"; then
      { echo "sweep $screen: the game failed"; grep -A20 '^playtest:' "$out/$screen.log" || tail -n 5 "$out/$screen.log"; } \
        >>"$out/$screen.txt"
      return 1
    fi
    return 0
  done
}
export -f sweep_screen

failed=0
printf '%s\n' "${screens[@]}" |
  xargs -P "${SWEEP_JOBS:-4}" -I{} bash -c 'sweep_screen "$@"' _ "$playtest" "$out" "$here/every_screen.txt" {} ||
  failed=1
for screen in "${screens[@]}"; do cat "$out/$screen.txt"; done >"$out/sweep.txt"
if grep -q ' dead: \|the game failed\|more than 60' "$out/sweep.txt"; then
  grep -A20 ' dead: \|the game failed\|more than 60' "$out/sweep.txt"
  failed=1
fi
echo "sweep: ${#screens[@]} screens, $(grep -c ' pressed, ' "$out/sweep.txt") games ended on them, \
$(grep -c ' dead: ' "$out/sweep.txt") dead buttons"
exit $failed
