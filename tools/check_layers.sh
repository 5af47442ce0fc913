#!/usr/bin/env bash
# Refuses an include under src/ that points to a higher floor of layers.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
awk '
  FNR == NR {
    if ($0 ~ /^[[:space:]]*(#|$)/) next
    floor++
    for (i = 1; i <= NF; i++) level[$i] = floor
    next
  }
  function floor_of(path,   best, len, f) {
    best = 0; len = 0
    for (f in level)
      if ((index(path, f "/") == 1) && length(f) > len) { best = level[f]; len = length(f) }
    return best
  }
  /^[[:space:]]*#[[:space:]]*include[[:space:]]*"/ {
    file = FILENAME; sub(/^src\//, "", file)
    inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*$/, "", inc)
    if (index(inc, "/") == 0) next
    from = floor_of(file); to = floor_of(inc)
    if (from == 0) { printf "%s: its folder is not in layers.txt\n", FILENAME; bad = 1 }
    else if (to > from) { printf "%s:%d: includes %s from a higher floor\n", FILENAME, FNR, inc; bad = 1 }
  }
  END { exit bad }
' layers.txt $(find src -name '*.h' -o -name '*.cpp' | sort)
