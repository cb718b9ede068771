#!/usr/bin/env bash
# Progress that cannot be saved is shown in the real window: with a plain file
# for the data folder, the battle (started straight, without the menu) carries the
# red notice at its top, with light text on it; with a good folder it does not.
set -euo pipefail
exe="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
echo x >"$out/blocker"
status=0
"$exe" --mute --chapter 1 --data-dir "$out/blocker" --frames 30 --screenshot "$out/unsaved.ppm" 2>"$out/stderr" || status=$?
[ "$status" -eq 3 ] || { echo "exit status $status, expected 3"; exit 1; }
grep -q "progress could not be saved" "$out/stderr"
"$exe" --mute --chapter 1 --data-dir "$out/data" --frames 30 --screenshot "$out/saved.ppm"
python3 - "$out/unsaved.ppm" "$out/saved.ppm" <<'PY'
import sys

def read(path):
    data = open(path, "rb").read()
    header, rest = data.split(b"\n", 1)
    size, rest = rest.split(b"\n", 1)
    _, pixels = rest.split(b"\n", 1)
    w, h = map(int, size.split())
    return w, h, pixels

def panel(path):
    """Red and light pixels, and all pixels, of where the notice sits, under the pause button."""
    w, h, px = read(path)
    red = light = total = 0
    for y in range(int(h * 0.165), int(h * 0.245)):
        for x in range(int(w * 0.22), int(w * 0.93)):
            total += 1
            r, g, b = px[(y * w + x) * 3:(y * w + x) * 3 + 3]
            if abs(r - 0xEF) < 24 and abs(g - 0x4B) < 24 and abs(b - 0x5F) < 24:
                red += 1
            elif r > 200 and g > 200 and b > 200:
                light += 1
    return red, light, total

red, light, total = panel(sys.argv[1])
assert red > total * 0.5, "no notice panel: %d red pixels of %d" % (red, total)
assert light > total * 0.02, "no text on the notice: %d light pixels of %d" % (light, total)
red, _, total = panel(sys.argv[2])
assert red < total * 0.05, "a notice without a failure: %d red pixels of %d" % (red, total)
PY
