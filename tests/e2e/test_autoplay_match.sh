#!/usr/bin/env bash
# The real window plays 25 s of autoplay: pictures taken along the way show the
# battle (field, hero, enemies, HUD) and the level-up cards, and the run ends
# with its one-line report. The game's diagnostic log goes to its file in the
# data folder, never to the terminal.
set -euo pipefail
exe="$1"
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$exe" --autoplay --mute --seed 5 --data-dir "$out/data" --frames 1500 \
  --screenshot "$out/shot.ppm" --screenshot-every 20 >"$out/report.json" 2>"$out/stderr.txt"
# The renderer's line opens every windowed log; hit lines come when the crowd reaches the hero.
if grep -q -e '||||' -e '^renderer: ' "$out/stderr.txt"; then
  echo "the diagnostic log reached the terminal:" >&2
  head -5 "$out/stderr.txt" >&2
  exit 1
fi
grep -q '^renderer: ' "$out/data/waveguard.log" || { echo "no log in data/waveguard.log" >&2; exit 1; }
python3 - "$out/report.json" <<'PY'
import json, sys
report = json.loads(open(sys.argv[1]).read())
assert report["result"] in ("win", "lose", "timeout"), report
assert report["kills"] > 0 and report["hero_level"] > 1, report
PY
python3 "$here/match_shots.py" "$out"
