#!/usr/bin/env bash
# A match that the seeded autopilot loses in the first level of chapter 2, revived for
# gems with a click on the lose screen's button, then won, in the real window. The
# profile starts with 30 gems and the hero who starts with the shield; the file must end
# with those gems and the ones collected, less the revive's 10. The pictures the
# autopilot takes of the lose, win and level-finished screens are checked for their
# wave track and statistics, and a second short run pauses a match for the pause
# menu's picture. The four go to docs/screens/.
set -euo pipefail
exe="$1"
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
profile() {
  rm -rf "$1" && mkdir -p "$1"
  printf '{"coins": 0, "gems": 30, "firstPlay": 1, "playerLevel": 1}\n' >"$1/data.json"
  printf '{"hero": 2, "hero2": 1}\n' >"$1/settings.json"
}
# How many times the autopilot's pictures show a lose screen come anew (FRAME-NAME.ppm in
# frame order, a screen pictured several times in a row counted once).
lose_screens() {
  ls "$1" | sed -E 's/^[0-9]+-(.*)\.ppm$/\1/' | uniq | grep -c '^LoseScreen$' || true
}
# Seeds whose match, played headless with the revive taken, is lost once and then won:
# the window replays such a match but for the moment of the click.
seeds=()
for seed in $(seq 1 30); do
  profile "$out/scan"
  line=$("$exe" --headless --seed "$seed" --chapter 2 --level 1 --data-dir "$out/scan" --revive accept \
    --max-seconds 600)
  if python3 -c 'import json, sys; r = json.loads(sys.argv[1]); sys.exit(not (r["result"] == "win" and r["revives"] == 1))' "$line"; then
    seeds+=("$seed")
    [ "${#seeds[@]}" -ge 3 ] && break
  fi
done
[ "${#seeds[@]}" -gt 0 ] || { echo "no seed of 1 to 30 loses the match once and then wins it"; exit 1; }
"$exe" --mute --seed 5 --chapter 1 --data-dir "$out/pause" --frames 300 --key escape@240 --screenshot "$out/pause.ppm"
for seed in "${seeds[@]}"; do
  profile "$out/data"
  rm -rf "$out/shots" && mkdir -p "$out/shots"
  # The autopilot leaves the revive to the player; the click comes once the lose screen
  # is up and past its grace, on the revive button's centre in the 540x960 window.
  "$exe" --autoplay --mute --seed "$seed" --chapter 2 --level 1 --data-dir "$out/data" --revive player \
    --click 175,642@LoseScreen --shots "$out/shots" --frames 9000 >"$out/report.json" &
  window=$!
  # A second fall, after the one click, leaves the window waiting on its lose screen for a
  # player until its last frame: this seed has gone otherwise, so it is ended there.
  while kill -0 "$window" 2>/dev/null; do
    if [ "$(lose_screens "$out/shots")" -ge 2 ]; then kill "$window" 2>/dev/null || true; fi
    sleep 1
  done
  wait "$window" || true
  if python3 "$here/result_shots.py" "$out" "$here/../../docs/screens"; then exit 0; fi
  echo "seed $seed: the window's match went otherwise; trying the next"
done
exit 1
