# Sourced by the scripts that play in a real window. start_xvfb SIZE starts Xvfb (SIZE as 800x1400) on a display
# no other server holds, waits until it takes connections and exports DISPLAY; its process is $xvfb_pid.
start_xvfb() {
  local told
  told=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$told" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$told" ] && break
    sleep 0.1
  done
  local number
  number=$(tr -dc 0-9 <"$told")
  rm -f "$told"
  [ -n "$number" ] || { echo "Xvfb did not start"; return 1; }
  export DISPLAY=":$number"
}
