#!/usr/bin/env bash
# The same shaders under an OpenGL ES 3 context, as phones have: the demo draws the
# same interface and a varied scene, and the click still lands. The diagnostic log
# (--log, on standard error) names the context.
set -euo pipefail
exe="$1"
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
WAVEGUARD_GL=es "$exe" --demo --mute --log --data-dir "$out/data" --frames 8 --click 270,672@3 \
  --screenshot "$out/es.ppm" 2>"$out/log"
grep -q "renderer: OpenGL ES 3" "$out/log" || { cat "$out/log" >&2; echo "no GLES 3 context" >&2; exit 1; }
python3 "$here/ppm_check.py" "$out/es.ppm" 540 960 0.85,0.12=FFC531
