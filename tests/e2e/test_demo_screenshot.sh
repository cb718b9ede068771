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
# Landscape: the canvas scales to the other shape and anchors keep the swatch in its corner.
"$exe" --demo --mute --data-dir "$out/data" --size 960x540 --frames 3 --screenshot "$out/wide.ppm"
python3 "$here/ppm_check.py" "$out/wide.ppm" 960 540 0.85,0.12=3D8BFF
# With sound: the sound card's thread mixes the music while frames are drawn, and the
# program still ends cleanly (a virtual sound card stands in for a real one).
SDL_AUDIODRIVER=dummy "$exe" --demo --data-dir "$out/data" --frames 30 --click 270,672@10 --screenshot "$out/sound.ppm"
python3 "$here/ppm_check.py" "$out/sound.ppm" 540 960 0.85,0.12=FFC531
