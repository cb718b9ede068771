"""Checks the screenshots of a battle fought with the arsenal's weapons, and keeps the best.

usage: arsenal_shot.py DIR [KEEP.png]
DIR holds shot-NNNNNN.ppm pictures taken every few frames. At least one must show
the battle (mostly the field's grass) and, each in its own colour, the effects of
at least four weapon kinds. The kinds seen in each picture are printed; the one
showing the most is written to KEEP.png when given.
"""
import glob
import struct
import sys
import zlib

from match_shots import is_enemy_green, read_ppm

# The colour each kind's effect is drawn in (its glowing parts, as the renderer
# brightens them), and how many of the sampled pixels make a sighting.
KINDS = {
    "area strike (rim)": ((0xFF, 0xDD, 0x32), 5),
    "aura (rim)": ((0xFF, 0x92, 0xFF), 5),
    "orbiting blades (edges)": ((0x65, 0xFF, 0xFF), 5),
    "orbiting swords": ((0xFF, 0xFF, 0x65), 5),
    "aimed bolts": ((0xFF, 0x65, 0xFF), 2),
    "chakram": ((0xFF, 0x4D, 0x4D), 5),
}
STEP = 3  # every third pixel of every third row
GRASS = [(0x70, 0xC1, 0x5F), (0x5F, 0xA9, 0x50), (0x5E, 0x9B, 0x4A), (0x6D, 0xAB, 0x56)]
TOLERANCE = 14


def near(a, b, tolerance):
    return max(abs(x - y) for x, y in zip(a, b)) <= tolerance


def counts(shot):
    """Sampled pixels of each kind's colour, the share of grass and that of enemies."""
    w, h, px = shot
    found = {kind: 0 for kind in KINDS}
    grass = enemies = total = 0
    for y in range(0, h, STEP):
        for x in range(0, w, STEP):
            k = (y * w + x) * 3
            c = (px[k], px[k + 1], px[k + 2])
            total += 1
            if any(near(c, g, 24) for g in GRASS):
                grass += 1
            elif is_enemy_green(c):
                enemies += 1
            else:
                for kind, (colour, _) in KINDS.items():
                    if near(c, colour, TOLERANCE):
                        found[kind] += 1
    return found, grass / total, enemies / total


def write_png(path, shot):
    w, h, px = shot
    rows = b"".join(b"\x00" + px[y * w * 3:(y + 1) * w * 3] for y in range(h))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def main():
    best = None
    for path in sorted(glob.glob(f"{sys.argv[1]}/shot-*.ppm")):
        shot = read_ppm(path)
        found, grass, enemies = counts(shot)
        seen = [kind for kind, n in found.items() if n >= KINDS[kind][1]]
        print(f"{path.rsplit('/', 1)[-1]}: field {grass:.0%}, {len(seen)} kinds: {', '.join(seen)}")
        # The most kinds at once; among those, the most enemies about.
        if grass >= 0.25 and (best is None or (len(seen), enemies) > best[0]):
            best = ((len(seen), enemies), path, shot)
    if best is None:
        raise SystemExit("no picture shows the battle's field")
    (kinds, _), path, shot = best
    if len(sys.argv) > 2:
        write_png(sys.argv[2], shot)
    if kinds < 4:
        raise SystemExit(f"the effects of at most {kinds} weapon kinds show at once, expected at least 4")
    print(f"kept {path}: {kinds} kinds at once")


if __name__ == "__main__":
    main()
