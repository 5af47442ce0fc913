#!/usr/bin/env bash
# Plays one journey script on the real game in a fresh data folder. A line "#! OPTIONS" at the top gives the
# game's options, and options after the script's name are added to them; a script NAME.then.txt beside NAME.txt
# is played next on the same folder (a restart). Each line of NAME.expect beside it must appear, as it stands, in
# what the scripts printed (their `state` lines).
# Usage: run_journey.sh PLAYTEST SCRIPT [GAME OPTIONS...]
set -euo pipefail
playtest=$1
script=$2
shift 2
extra=("$@")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
play() {
  local options
  options=$(sed -n '1s/^#! *//p' "$1")
  # shellcheck disable=SC2086
  "$playtest" --data-dir "$data" $options "${extra[@]}" <"$1"
}
out="$data/printed"
play "$script" | tee "$out"
then_script="${script%.txt}.then.txt"
if [ -f "$then_script" ]; then play "$then_script" | tee -a "$out"; fi
expect="${script%.txt}.expect"
if [ -f "$expect" ]; then
  while IFS= read -r wanted; do
    [ -z "$wanted" ] && continue
    if ! grep -qF -- "$wanted" "$out"; then
      echo "journey: expected to see: $wanted" >&2
      exit 1
    fi
  done <"$expect"
fi
