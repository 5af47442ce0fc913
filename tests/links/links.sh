# Shared by the link checks: a server of its own and a link-cutting proxy before it, each on a free loopback
# port, and the comparison of the game's wallet and items with the server's.
# Starts a program that prints "... listening on 127.0.0.1:PORT" and sets the variable named first to the
# port; the program's pid goes to the variable named second.
start_listening() {
  local _port_var=$1 _pid_var=$2 _log=$3
  shift 3
  "$@" >"$_log" 2>&1 &
  local _pid=$! _port=""
  for _ in $(seq 100); do
    _port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$_log")
    [ -n "$_port" ] && break
    sleep 0.1
  done
  if [ -z "$_port" ]; then
    echo "links: $1 did not start: $(cat "$_log")" >&2
    kill "$_pid" 2>/dev/null || true
    return 1
  fi
  printf -v "$_port_var" '%s' "$_port"
  printf -v "$_pid_var" '%s' "$_pid"
}

# Makes the folder $data, removed at the end with the programs listed in $pids, and starts the server given
# in it on a free port ($server_port). A check that defines `server_content` has the server run on the
# content that function prints (see `shipped_content`).
begin() {
  data=$(mktemp -d "${TMPDIR:-/tmp}/sixfold-links.XXXXXX")
  pids=()
  trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$data"' EXIT
  trap 'exit 1' INT TERM
  local _content=()
  if declare -F server_content >/dev/null; then
    server_content >"$data/content.json"
    _content=(--content "$data/content.json")
  fi
  start_listening server_port server_pid "$data/server.log" "$1" --port 0 --db "$data/server.db" "${_content[@]}"
  pids+=("$server_pid")
}

# The server's shipped content.
shipped_content="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/assets/server/content.json"

# begin, then the link-cutting proxy before that server, with the options given after the two programs; its
# port is $proxy_port.
begin_through_proxy() {
  local _server=$1 _linkcut=$2
  shift 2
  begin "$_server"
  start_listening proxy_port proxy_pid "$data/proxy.log" "$_linkcut" --server "127.0.0.1:$server_port" "$@"
  pids+=("$proxy_pid")
}

# How a script starts: on the menu, its daily check-in closed.
menu_opening='until SceneMain
until ScriptPopupAttendance
wait 1
tap ClickClose
wait 3'

# compare DB PRINTED: the last `state` line the game printed against the server's figures for its account.
compare() {
  python3 "$(dirname "${BASH_SOURCE[0]}")/compare.py" "$@"
}
