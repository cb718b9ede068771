#!/usr/bin/env bash
# A battle in the real window, started straight from the command line (no menu, no
# first-play tutorial): the skill is ready ten seconds in. A click on the skill
# button (and, in a second run, the Space key) uses it: the
# pictures before and after show the button ready and then under its loader, and
# the assassin's shimmer round the hero. The picture after the click goes to
# docs/screens/.
set -euo pipefail
exe="$1"
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
# The button's centre in the 540x960 window; the press comes at frame 620 (10.3 s),
# the pictures at 615 and 640.
press=620
"$exe" --mute --seed 5 --chapter 1 --data-dir "$out/click" --frames 640 --click "465,830@$press" \
  --screenshot "$out/click.ppm" --screenshot-every 615
mkdir -p "$here/../../docs/screens"
python3 "$here/skill_shots.py" "$out/click-000615.ppm" "$out/click.ppm" "$here/../../docs/screens/skill_button.png"
"$exe" --mute --seed 5 --chapter 1 --data-dir "$out/key" --frames 640 --key "space@$press" \
  --screenshot "$out/key.ppm" --screenshot-every 615
python3 "$here/skill_shots.py" "$out/key-000615.ppm" "$out/key.ppm"
