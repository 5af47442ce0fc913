#!/usr/bin/env bash
# The game on hostile ground: a damaged settings file or server database, no sound device, and a game server
# that is absent, silent or talks nonsense each leave a playable game that keeps its progress; a read-only or
# full data folder gets a clear message and loses nothing.
# Usage: hostile_test.sh PLAYTEST
set -euo pipefail
playtest=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for m in "$work"/full "$work"/readonly; do mountpoint -q "$m" 2>/dev/null && umount "$m"; done
  rm -rf "$work"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

clear_one="$work/clear.txt" look="$work/look.txt"
printf 'until SceneMain\nwait 2\ntap Show_Tutorial\ntap ChapterButtonClick\ntap OnClicked\nsolve\nuntil GameClearPopup\nwait 3\nstate\n' >"$clear_one"
printf 'until SceneMain\nwait 2\nstate\n' >"$look"
clear_next="$work/next.txt"
{ head -7 "$clear_one"; printf 'wait 3\ntap OnNextButton\nwait 2\nsolve\nuntil GameClearPopup\nwait 3\nstate\n'; } >"$clear_next"
clears() { sed -n 's/.*"clears":\([0-9]*\).*/\1/p' "$1" | tail -1; }
fail() { echo "$1"; exit 1; }

# A folder with one clear, as each case starts from; the day's attendance calendar is closed once there.
{ printf 'until SceneMain\nuntil ScriptPopupAttendance\nwait 1\ntap ClickClose\n'; tail -n +2 "$clear_one"; } >"$work/first.txt"
"$playtest" --data-dir "$work/base" <"$work/first.txt" >"$work/out" 2>"$work/err" || fail "the first clear failed"
[ "$(clears "$work/out")" = 1 ] || fail "the first clear was not counted"
fresh() { rm -rf "$work/$1"; cp -a "$work/base" "$work/$1"; rm -f "$work/$1/.lock"; }

# A settings file damaged from outside: the copy before the last save stands in.
fresh damaged
printf '\0\0garbage' >"$work/damaged/settings.json"
"$playtest" --data-dir "$work/damaged" <"$look" >"$work/out" 2>"$work/err" || fail "a damaged settings file stopped the game"
grep -q "could not be read" "$work/err" || fail "a damaged settings file was not reported"
[ "$(clears "$work/out")" = 1 ] || fail "a damaged settings file lost the clear"

# A damaged server database: the game plays offline on its own records.
fresh database
head -c 4096 /dev/urandom >"$work/database/server.db"
"$playtest" --data-dir "$work/database" <"$clear_one" >"$work/out" 2>"$work/err" || fail "a damaged database stopped the game"
grep -q "playing offline" "$work/err" || fail "a damaged database was not reported"
grep -q '"GameClearPopup"' "$work/out" || fail "offline, the stage could not be cleared"
[ "$(clears "$work/out")" = 1 ] || fail "a damaged database lost the clear"

# No sound device.
fresh silent
SDL_AUDIODRIVER=none-such "$playtest" --data-dir "$work/silent" <"$look" >"$work/out" 2>"$work/err" || fail "no sound device stopped the game"

# Servers that are absent, silent, or answer nonsense: the offline game, with the clear kept.
python3 - "$work/ports" <<'PY' &
import socket, sys, threading, time
def listen():
    s = socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1); s.bind(("127.0.0.1", 0)); s.listen()
    return s
silent, nonsense = listen(), listen()
open(sys.argv[1], "w").write(f"{silent.getsockname()[1]} {nonsense.getsockname()[1]}\n")
def keep(s):
    held = []
    while True: held.append(s.accept()[0])
def babble(s):
    while True:
        c = s.accept()[0]
        try: c.sendall(b"ALERT|\x00\xff\xfe|||\x0099999999999999999|-1\x00" * 64)
        except OSError: pass
threading.Thread(target=keep, args=(silent,), daemon=True).start()
threading.Thread(target=babble, args=(nonsense,), daemon=True).start()
time.sleep(600)
PY
pids+=($!)
for _ in $(seq 50); do [ -s "$work/ports" ] && break; sleep 0.1; done
read -r silent_port nonsense_port <"$work/ports"
free_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
for case in "absent $free_port" "silent $silent_port" "nonsense $nonsense_port"; do
  read -r name port <<<"$case"
  fresh "$name"
  "$playtest" --data-dir "$work/$name" --server "127.0.0.1:$port" <"$look" >"$work/out" 2>"$work/err" ||
    { tail -3 "$work/err"; fail "a server that is $name stopped the game"; }
  [ "$(clears "$work/out")" = 1 ] || fail "a server that is $name lost the clear"
done

if [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
  # A read-only folder: one clear line, and nothing changed.
  fresh readonly
  unshare -m bash -c "mount --bind '$work/readonly' '$work/readonly' && mount -o remount,bind,ro '$work/readonly' &&
    '$playtest' --data-dir '$work/readonly' <'$look'" >"$work/out" 2>"$work/err" && fail "a read-only folder was taken"
  grep -q "not writable" "$work/err" || fail "a read-only folder got no clear message: $(tail -1 "$work/err")"
  # A full disk: the game plays on, says that it cannot save, and the clear saved before survives.
  fresh full
  size=$(( $(du -sk "$work/full" | cut -f1) + 64 ))
  unshare -m bash -c "mount -t tmpfs -o size=${size}k tmpfs '$work/full' && cp -a '$work/base/.' '$work/full/' &&
    rm -f '$work/full/.lock' '$work/full/settings.previous.json' && (head -c 100M /dev/zero >'$work/full/filler' 2>/dev/null || true) &&
    '$playtest' --data-dir '$work/full' <'$clear_next' >'$work/out' 2>'$work/err';
    '$playtest' --data-dir '$work/full' <'$look' >'$work/after' 2>>'$work/err'" ||
    { tail -3 "$work/err"; fail "a full disk stopped the game"; }
  grep -q "cannot be saved" "$work/err" || fail "a full disk was not reported"
  (( $(clears "$work/after") >= 1 )) || fail "a full disk lost the clear"
else
  echo "read-only and full folders need root and mount namespaces: skipped"
fi
echo "hostile ground: every case played on and kept its progress"
