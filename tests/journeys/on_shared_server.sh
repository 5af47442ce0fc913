#!/usr/bin/env bash
# Plays a journey on a game server run alone, as players meet on one: the server takes a free port and a fresh
# database, and serves no pictures.
# Usage: on_shared_server.sh SERVER PLAYTEST SCRIPT [GAME OPTIONS...]
set -euo pipefail
server=$1
playtest=$2
script=$3
shift 3
work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
"$server" --port 0 --db "$work/server.db" >"$work/server.out" 2>&1 &
pid=$!
port=
for _ in $(seq 100); do
  port=$(sed -n 's/^sixfold-server listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/server.out")
  [ -n "$port" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "on_shared_server: the server did not start" >&2
  cat "$work/server.out" >&2
  exit 1
fi
"$(dirname "$0")/run_journey.sh" "$playtest" "$script" --server "127.0.0.1:$port" "$@"
