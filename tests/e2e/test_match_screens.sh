#!/usr/bin/env bash
# A match that the seeded autopilot loses in the first level of chapter 2, revived for
# gems with a click on the lose screen's button, then won, in the real window. The
# profile starts with 30 gems; the file must end with those and the ones collected, less
# the revive's 10. The pictures the autopilot takes of the lose, win and level-finished
# screens are checked for their wave track and statistics, and a second short run
# pauses a match for the pause menu's picture. The four go to docs/screens/.
set -euo pipefail
exe="$1"
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
mkdir -p "$out/data" "$out/shots"
printf '{"coins": 0, "gems": 30, "firstPlay": 1, "playerLevel": 1}\n' >"$out/data/data.json"
# The autopilot leaves the revive to the player; the click comes once the lose screen is
# up and past its grace, on the revive button's centre in the 540x960 window.
"$exe" --autoplay --mute --seed 11 --chapter 2 --level 1 --data-dir "$out/data" --revive player \
  --click 175,642@LoseScreen --shots "$out/shots" --frames 9000 >"$out/report.json"
"$exe" --mute --seed 5 --data-dir "$out/pause" --frames 300 --key escape@240 --screenshot "$out/pause.ppm"
python3 "$here/result_shots.py" "$out" "$here/../../docs/screens"
