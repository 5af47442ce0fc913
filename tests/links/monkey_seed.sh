#!/usr/bin/env bash
# The monkey plays one seed against a server of its own, alone or through a proxy that cuts links at random
# moments; once the game has nothing left to send or wait for, its wallet and items equal the server's.
# Usage: monkey_seed.sh PLAYTEST SERVER LINKCUT SEED STEPS [CUT_CHANCE]
set -euo pipefail
playtest=$1 server=$2 linkcut=$3 seed=$4 steps=$5 chance=${6:-0}
. "$(dirname "$0")/links.sh"
begin "$server"
port=$server_port
if [ "$chance" != 0 ]; then
  start_listening port proxy_pid "$data/proxy.log" "$linkcut" --server "127.0.0.1:$server_port" \
    --seed "$seed" --cut-chance "$chance"
  pids+=("$proxy_pid")
fi
status=0
printf 'until SceneMain\nwait 3\nmonkey %s %s\nsettle\nstate\n' "$seed" "$steps" >"$data/script"
"$playtest" --data-dir "$data/game" --server "127.0.0.1:$port" <"$data/script" >"$data/printed" 2>"$data/err" &
pids+=("$!")
wait "$!" || status=$?
if [ "$status" != 0 ]; then
  grep -m1 'playtest:' "$data/err" >&2 || tail -n 5 "$data/err" >&2
  exit 1
fi
[ -f "$data/proxy.log" ] && echo "$(grep -c ' cut ' "$data/proxy.log") links cut"
compare "$data/server.db" "$data/printed"
