#!/usr/bin/env bash
# One edition on one platform and build type reaches the menu and clears a stage. Where the terms are asked for
# at the first start (every platform but Android in languages other than Korean), they are agreed first.
# Usage: edition_test.sh PLAYTEST EDITION PLATFORM [--test-build]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
playtest=$1 edition=$2 platform=$3
shift 3
script=$here/journeys/first_clear.txt
[ "$platform" = android ] || script=$here/editions/first_clear_with_consent.txt
# A test build on a device that is not a registered ad test device says so once at the start.
if [[ " $* " == *" --test-build "* ]]; then
  first=$(mktemp --suffix=.txt)
  trap 'rm -f "$first"' EXIT
  { printf 'until NativeAlert\nwait 1\ntap AlertButton1\n'; cat "$script"; } >"$first"
  script=$first
fi
out=$("$here/journeys/run_journey.sh" "$playtest" "$script" --edition "$edition" --platform "$platform" --language en "$@")
grep -q '"GameClearPopup"' <<<"$out" || { echo "no clear results on screen"; exit 1; }
grep -q '"clears":1' <<<"$out" || { echo "the clear was not counted"; exit 1; }
