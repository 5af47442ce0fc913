#!/usr/bin/env bash
# Plays one journey script on the real game in a fresh data folder. A line "#! OPTIONS" at the top gives the
# game's options, and options after the script's name are added to them; a script NAME.then.txt beside NAME.txt
# is played next on the same folder (a restart), and NAME.then2.txt after it (a second restart). Each line of
# NAME.expect beside it must appear, as it stands, in what the scripts printed (their `state` lines), and no line
# of NAME.refuse may appear there. NAME.switches beside it (a JSON object) is merged into the
# built-in server's "plinthar_json" switches for the run, on a copy of the assets.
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
switches="${script%.txt}.switches"
if [ -f "$switches" ]; then
  assets=$(cd "$(dirname "$playtest")/../assets" && pwd -P)
  mkdir -p "$data/assets/server"
  for f in "$assets"/*; do [ "$(basename "$f")" = server ] || ln -s "$f" "$data/assets/"; done
  for f in "$assets"/server/*; do [ "$(basename "$f")" = content.json ] || ln -s "$f" "$data/assets/server/"; done
  python3 - "$assets/server/content.json" "$switches" "$data/assets/server/content.json" <<'PY'
import json, sys
content = json.load(open(sys.argv[1], encoding="utf-8"))
values = content["public_values"]
merged = json.loads(values["plinthar_json"])
merged.update(json.load(open(sys.argv[2], encoding="utf-8")))
values["plinthar_json"] = json.dumps(merged)
json.dump(content, open(sys.argv[3], "w", encoding="utf-8"), ensure_ascii=False)
PY
  export SIXFOLD_ASSETS="$data/assets"
fi
out="$data/printed"
play "$script" | tee "$out"
then_script="${script%.txt}.then.txt"
if [ -f "$then_script" ]; then play "$then_script" | tee -a "$out"; fi
second_script="${script%.txt}.then2.txt"
if [ -f "$second_script" ]; then play "$second_script" | tee -a "$out"; fi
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
refuse="${script%.txt}.refuse"
if [ -f "$refuse" ]; then
  while IFS= read -r unwanted; do
    [ -z "$unwanted" ] && continue
    if grep -qF -- "$unwanted" "$out"; then
      echo "journey: expected not to see: $unwanted" >&2
      exit 1
    fi
  done <"$refuse"
fi
