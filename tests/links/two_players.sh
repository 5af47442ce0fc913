#!/usr/bin/env bash
# Two games at once on one server run alone, each with its own data folder, in one edition: each buys the
# 100-star pack (a payment of its own on the server, its stars credited), then the two become friends and one
# mails the other.
# Usage: two_players.sh PLAYTEST SERVER EDITION
set -euo pipefail
playtest=$1 server=$2 edition=$3
. "$(dirname "$0")/links.sh"
begin "$server"
export PLAYTEST_SHOTS=${PLAYTEST_SHOTS:-$data}
python3 "$(dirname "$0")/two_players.py" "$playtest" "$data/server.db" "127.0.0.1:$server_port" "$data" \
  --language en --edition "$edition"
