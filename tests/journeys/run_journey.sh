#!/usr/bin/env bash
# Plays one journey script on the real game in a fresh data folder.
set -euo pipefail
playtest=$1
script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$playtest" --data-dir "$data" < "$script"
