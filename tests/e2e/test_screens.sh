#!/usr/bin/env bash
# The game's look on six screens (phones upright, a tall phone with a notch, a phone on
# its side, a desktop), each in a virtual display of its own so they run side by side:
# the battle in both chapters, a boss come to the hero, the level-up cards, the pause
# menu and a won wave's results, each a short run fast-forwarded to its moment. The checks read every picture
# against the interface's report of it (no widget overlaps another or leaves the screen,
# every text stands out from what lies round it); the pictures go to docs/screens/.
set -euo pipefail
exe="$1"
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp -d)"
servers=()
cleanup() {
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "${KEEP_SHOTS:-}" ] && cp -r "$out/shots" "$KEEP_SHOTS"
  rm -rf "$out"
}
trap cleanup EXIT

# A virtual display of its own for each screen size, started one after another so no two
# take the same number; prints the number.
start_display() {
  local geometry="$1"
  for n in $(seq 140 400); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "$geometry" -nolisten tcp >/dev/null 2>&1 &
    local pid=$!
    for _ in $(seq 50); do
      [ -S "/tmp/.X11-unix/X$n" ] && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null && [ -S "/tmp/.X11-unix/X$n" ]; then
      servers+=("$pid")
      display=":$n"
      return 0
    fi
  done
  echo "no free virtual display" >&2
  return 1
}

# NAME WIDTHxHEIGHT SAFE-AREA
sizes=("360x640 0,0,0,0" "360x780 0,0,0,0" "540x960 0,0,0,0" "1080x2400 0,100,0,70" "1280x720 0,0,0,0" "1920x1080 0,0,0,0")
# MOMENT CHAPTER SECONDS(of the picture) OPTIONS...
moments=(
  "battle-forest 1 11"
  "battle-ice 2 11"
  "boss 1 9 --open boss@3"
  "levelup 1 11 --open levelup@9"
  "pause 2 11 --open pause@10"
  "result 1 14 --open win@10"
)

shoot() {
  local size="$1" safe="$2" where="$3"
  for moment in "${moments[@]}"; do
    read -r name chapter seconds extra <<<"$moment"
    # Drawn only for the last half second: the screen's entrance is over by the picture.
    DISPLAY="$where" "$exe" --mute --seed 5 --chapter "$chapter" --data-dir "$out/data-$name-$size" --size "$size" \
      --safe-area "$safe" --frames $((seconds * 60 + 30)) --fast-forward "$seconds" \
      --screenshot "$out/shots/$name-$size.ppm" --hud-rects "$out/shots/$name-$size.json" \
      $extra >"$out/log-$name-$size" 2>&1 || { cat "$out/log-$name-$size" >&2; return 1; }
  done
}

mkdir -p "$out/shots"
pids=()
for entry in "${sizes[@]}"; do
  read -r size safe <<<"$entry"
  start_display "$((${size%x*} + 64))x$((${size#*x} + 64))x24"
  shoot "$size" "$safe" "$display" &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
[ "$status" -eq 0 ] || { echo "a run failed" >&2; exit 1; }
python3 "$here/screen_checks.py" "$out/shots" "$here/../../docs/screens"
