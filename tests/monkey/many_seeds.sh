#!/usr/bin/env bash
# Plays the monkey from the menu with many seeds, each on a fresh data folder, a few at once, and prints the
# seeds that failed and every controller that the seeds reached together.
# Usage: many_seeds.sh PLAYTEST FIRST_SEED COUNT STEPS [JOBS]
set -euo pipefail
playtest=$1
first=$2
count=$3
steps=$4
jobs=${5:-4}
logs=$(mktemp -d)
one() {
  local seed=$1 data
  data=$(mktemp -d)
  if printf 'until SceneMain\nwait 3\nmonkey %s %s\n' "$seed" "$steps" |
    "$playtest" --data-dir "$data" >"$logs/$seed.out" 2>"$logs/$seed.err"; then
    echo "seed $seed: ok"
  else
    echo "seed $seed: FAILED: $(grep -m1 'playtest:' "$logs/$seed.err" || tail -n 3 "$logs/$seed.err")"
  fi
  rm -rf "$data"
}
export -f one
export playtest steps logs
seq "$first" $((first + count - 1)) | xargs -P "$jobs" -I{} bash -c 'one {}' | tee "$logs/summary"
echo "reached together:"
grep -h '^reached:' "$logs"/*.out | tr ' ' '\n' | grep -v '^reached:$' | sort -u | tr '\n' ' '
echo
failed=$(grep -c FAILED "$logs/summary" || true)
echo "$failed of $count seeds failed; logs in $logs"
[ "$failed" = 0 ]
