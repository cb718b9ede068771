#!/usr/bin/env bash
# The real window shows a battle fought with six of the arsenal's weapon kinds at
# once (a developer's battle, --weapons): pictures taken along the way must show,
# each in its own colour, the effects of at least four of them together. The
# picture that shows the most is kept as docs/screens/arsenal.png.
set -euo pipefail
exe="$1"
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$exe" --mute --seed 4 --data-dir "$out/data" --frames 900 --screenshot "$out/shot.ppm" --screenshot-every 60 \
  --weapons meteor:3,aura:3,blades:3,swords:2,arrows:2,chakram:2 >/dev/null 2>&1
mkdir -p "$here/../../docs/screens"
python3 "$here/arsenal_shot.py" "$out" "$here/../../docs/screens/arsenal.png"
