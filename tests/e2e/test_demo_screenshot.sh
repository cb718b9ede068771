#!/usr/bin/env bash
# The real executable draws the demo in a GL window; the screenshot has the window's
# size, a varied picture, and the blue swatch where the interface puts it.
set -euo pipefail
exe="$1"
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$exe" --demo --mute --data-dir "$out/data" --frames 5 --screenshot "$out/shot.ppm"
python3 "$here/ppm_check.py" "$out/shot.ppm" 540 960 0.85,0.12=3D8BFF
# PNG output works too (the file starts with the PNG signature).
"$exe" --demo --mute --data-dir "$out/data" --frames 2 --screenshot "$out/shot.png"
head -c 8 "$out/shot.png" | od -An -tx1 | grep -q "89 50 4e 47 0d 0a 1a 0a"
