"""Reads a binary PPM screenshot and checks it; used by the end-to-end scripts.

usage: ppm_check.py FILE WIDTH HEIGHT [X,Y=RRGGBB ...]
Each X,Y is a fraction of the width and height from the top left; the pixel there must be
within a small distance of the colour. The picture must also not be one flat colour.
"""
import sys


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    parts = []
    i = 0
    while len(parts) < 4:
        while data[i:i + 1].isspace():
            i += 1
        if data[i:i + 1] == b"#":
            while data[i:i + 1] not in (b"\n", b""):
                i += 1
            continue
        j = i
        while not data[j:j + 1].isspace():
            j += 1
        parts.append(data[i:j])
        i = j
    i += 1
    if parts[0] != b"P6" or parts[3] != b"255":
        raise SystemExit(f"{path}: not an 8-bit binary PPM")
    w, h = int(parts[1]), int(parts[2])
    pixels = data[i:i + w * h * 3]
    if len(pixels) != w * h * 3:
        raise SystemExit(f"{path}: {len(pixels)} bytes of pixels, expected {w * h * 3}")
    return w, h, pixels


def main():
    path, want_w, want_h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    w, h, px = read_ppm(path)
    failures = []
    if (w, h) != (want_w, want_h):
        failures.append(f"size {w}x{h}, expected {want_w}x{want_h}")
    colours = {px[k:k + 3] for k in range(0, len(px), 3 * 97)}
    if len(colours) < 8:
        failures.append(f"only {len(colours)} distinct colours sampled: a blank or flat frame")
    for probe in sys.argv[4:]:
        where, hex_colour = probe.split("=")
        fx, fy = (float(v) for v in where.split(","))
        x, y = min(w - 1, int(fx * w)), min(h - 1, int(fy * h))
        k = (y * w + x) * 3
        got = tuple(px[k:k + 3])
        want = tuple(int(hex_colour[n:n + 2], 16) for n in (0, 2, 4))
        if max(abs(a - b) for a, b in zip(got, want)) > 24:
            failures.append(f"pixel at {x},{y} is #{bytes(got).hex()}, expected near #{hex_colour}")
    for f in failures:
        print(f"{path}: {f}", file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
