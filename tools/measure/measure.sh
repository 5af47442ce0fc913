#!/usr/bin/env bash
# Measures the game in a real window under Xvfb against the bare program that only clears and presents the same
# window: the first picture, the menu's readiness for a touch, the resident memory on the menu, the processor
# time of a frame on the menu with our own code's share of it (the engine's step and the widgets' drawing) and its
# cost beyond the bare program's frame, the longest frame at the start and while screens open, and the processor used while the window is hidden.
# Usage: tools/measure/measure.sh [BUILD_DIR]   (default build/release; build all of it first: cmake --build --preset release)
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/xvfb.sh
bin=${1:-build/release}/bin
for program in sixfold playtest bare-window; do
  [ -x "$bin/$program" ] || { echo "missing $bin/$program: build the release preset first"; exit 1; }
done
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
now() { date +%s%3N; }
field() { sed -n "s/.*\"$1\":\([0-9.]*\).*/\1/p" "$2"; }

start_xvfb 1080x1920
pids+=("$xvfb_pid")
export SDL_AUDIODRIVER=dummy

# A player who has started once today (the day's calendar closed), so that the menu is what opens.
printf 'until SceneMain\nuntil ScriptPopupAttendance\nwait 1\ntap ClickClose\nwait 2\n' | "$bin/playtest" --data-dir "$work/data" >/dev/null 2>&1 || true

# Three rounds, each the bare program and then the game, so that both meet the machine's other load alike. The
# launch figures are the best of the three; the frame figures are those of the round whose difference between
# the two is the median of the three.
bare_first=999999 bare_rss=0 best_first=999999 best_frame=999999 best_ready=999999
rounds=()
for run in 1 2 3; do
  start=$(now)
  "$bin/bare-window" 3 >"$work/bare$run.json"
  first=$(( $(field first_picture_ms "$work/bare$run.json") - start ))
  (( first < bare_first )) && bare_first=$first
  bare_rss=$(field menu_rss_kib "$work/bare$run.json")

  start=$(now)
  SIXFOLD_TIMINGS="$work/game$run.json" "$bin/sixfold" --data-dir "$work/data" 2>"$work/game$run.log" &
  game=$!
  pids+=($game)
  sleep 6
  if (( run == 3 )); then
    # Hidden, the game sleeps: the processor it takes over five seconds.
    wid=$(xdotool search --name '^Sixfold$' | head -1)
    xdotool windowunmap "$wid"
    sleep 1
    read -r -a stat </proc/$game/stat
    before=$(( stat[13] + stat[14] ))
    sleep 5
    read -r -a stat </proc/$game/stat
    paused_ticks=$(( stat[13] + stat[14] - before ))
  fi
  kill -TERM "$game"
  wait "$game" || true
  first=$(( $(field first_picture_ms "$work/game$run.json") - start ))
  frame=$(( $(field first_frame_ms "$work/game$run.json") - start ))
  (( frame < best_frame )) && best_frame=$frame
  ready=$(( $(field menu_ready_ms "$work/game$run.json") - start ))
  (( first < best_first )) && best_first=$first
  (( ready < best_ready )) && best_ready=$ready
  rounds+=("$(awk "BEGIN{printf \"%.3f\", $(field cpu_median_ms "$work/game$run.json")-$(field cpu_median_ms "$work/bare$run.json")}") $run")
done
# A fourth start opens screens by the pointer, as a player would: the options, the shop, the skins, the goals,
# the mail, the daily quests and the ranking game (each closed with the back key), then the chapters. Its longest
# frame is that of a screen opening for the first time.
start_screens() {
  SIXFOLD_TIMINGS="$work/screens.json" "$bin/sixfold" --data-dir "$work/data" 2>"$work/screens.log" &
  game=$!
  pids+=($game)
  sleep 4
  wid=$(xdotool search --name '^Sixfold$' | head -1)
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  # x and y in the menu's layout of 720 by 1280
  for place in "650 65" "108 1080" "234 1080" "360 1080" "486 1080" "232 893" "488 893" "360 735"; do
    read -r x y <<<"$place"
    xdotool mousemove $((X + WIDTH * x / 720)) $((Y + HEIGHT * y / 1280)) click 1
    sleep 2.5
    [ "$place" = "360 735" ] || { xdotool key Escape; sleep 1.5; }
  done
  kill -TERM "$game"
  wait "$game" || true
}
start_screens

middle=$(printf '%s\n' "${rounds[@]}" | sort -n | sed -n 2p | cut -d' ' -f2)
all_own=$(printf '%s\n' "${rounds[@]}" | sort -n | cut -d' ' -f1 | tr '\n' ' ')
json=$work/game$middle.json
bare_cpu=$(field cpu_median_ms "$work/bare$middle.json")
# The longest frame of all three starts.
longest=$(for run in 1 2 3; do field wall_max_ms "$work/game$run.json"; done | sort -n | tail -1)
over50=$(for run in 1 2 3; do field frames_over_50ms "$work/game$run.json"; done | awk '{n += $1} END {print n}')
over50built=$(for run in 1 2 3; do field frames_over_50ms_built "$work/game$run.json"; done | awk '{n += $1} END {print n}')
ticks=$(getconf CLK_TCK)
cat <<REPORT
first picture (the launch colour): ${best_first} ms (bare program ${bare_first} ms, ratio $(awk "BEGIN{printf \"%.2f\", $best_first/$bare_first}")); the start screen's first frame ${best_frame} ms
menu ready for a touch: ${best_ready} ms after launch
resident memory on the menu: $(( $(field menu_rss_kib "$json") / 1024 )) MiB (bare program $(( bare_rss / 1024 )) MiB, $(( ($(field menu_rss_kib "$json") - bare_rss) / 1024 )) MiB above)
processor time of a frame on the menu: median $(field cpu_median_ms "$json") ms, 99th percentile $(field cpu_p99_ms "$json") ms over $(field frames "$json") frames (bare program ${bare_cpu} ms)
  of which the engine's step $(field update_median_ms "$json") ms, the widgets' drawing $(field paint_median_ms "$json") ms, the driver $(field driver_median_ms "$json") ms, the hand-over to the display $(field present_median_ms "$json") ms (medians)
our own code's work per frame on the menu (the engine's step and the widgets' drawing, summed in each timed frame): median $(field own_median_ms "$json") ms, 99th percentile $(field own_p99_ms "$json") ms
the whole frame beyond the bare program's (our code and the driver's work on our triangles; in the middle of the rounds ${all_own}ms): median $(awk "BEGIN{printf \"%.3f\", $(field cpu_median_ms "$json")-$bare_cpu}") ms, 99th percentile $(awk "BEGIN{printf \"%.3f\", $(field cpu_p99_ms "$json")-$bare_cpu}") ms
longest frame of the three starts: ${longest} ms of wall time, ${over50} frames over 50 ms (${over50built} of them building a scene); opening eight screens: $(field wall_max_ms "$work/screens.json") ms, $(field frames_over_50ms "$work/screens.json") frames over 50 ms; overdraw $(field overdraw_median "$json"); $(field driver_calls_median "$json") draw calls to the driver, $(field texture_pages "$json") texture pages
processor while hidden: $(awk "BEGIN{printf \"%.2f\", 100*$paused_ticks/$ticks/5}") % of a core
REPORT
