#!/usr/bin/env bash
# A pointer press pushed through SDL's event queue onto the demo's colour button turns
# the swatch from blue to yellow; a press beside the button leaves it blue.
set -euo pipefail
exe="$1"
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
# The button is centred at 50% across and 70% down the 540x960 window.
"$exe" --demo --mute --data-dir "$out/data" --frames 8 --click 270,672@3 --screenshot "$out/clicked.ppm"
python3 "$here/ppm_check.py" "$out/clicked.ppm" 540 960 0.85,0.12=FFC531
"$exe" --demo --mute --data-dir "$out/data" --frames 8 --click 40,672@3 --screenshot "$out/missed.ppm"
python3 "$here/ppm_check.py" "$out/missed.ppm" 540 960 0.85,0.12=3D8BFF
# Two clicks swap it back.
"$exe" --demo --mute --data-dir "$out/data" --frames 8 --click 270,672@2 --click 270,672@5 --screenshot "$out/twice.ppm"
python3 "$here/ppm_check.py" "$out/twice.ppm" 540 960 0.85,0.12=3D8BFF
