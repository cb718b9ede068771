"""Checks two screenshots of a battle around a press of the skill button.

usage: skill_shots.py READY USED [PNG]
READY is taken just before the press, USED a third of a second after it (binary PPMs of
the 540x960 window). Both must show the battle. In READY the skill button is ready (its
face shows, no loader over it) and nothing of the skill is about the hero; in USED the
loader covers the button and the assassin's shimmer and trail surround the hero. USED
is written as PNG to PNG when given.
"""
import struct
import sys
import zlib

from match_shots import battle, near, pixel, read_ppm, share

# Points on the skill button's face (centred at 465,830 in the 540x960 window) at 3,
# half past 5, half past 6 and 9 o'clock: beside its picture, and away from where
# the emptying loader first opens (just before 12).
FACE_POINTS = [(493 / 540, 830 / 960), (473 / 540, 868 / 960), (458 / 540, 868 / 960), (437 / 540, 830 / 960)]
FACE = (0x45, 0x3F, 0x73)       # the button's face
UNDER_LOADER = (0x1E, 0x1B, 0x38)  # the face under the loader's shade
HERO_BOX = (0.35, 0.65, 0.38, 0.56)


def is_skill_cyan(c):
    r, g, b = c
    return b > 190 and g > 170 and r < 170


def write_png(shot, path):
    w, h, px = shot
    rows = b"".join(b"\x00" + px[y * w * 3:(y + 1) * w * 3] for y in range(h))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        f.write(chunk(b"IEND", b""))


def main():
    ready, used = read_ppm(sys.argv[1]), read_ppm(sys.argv[2])
    problems = []
    for name, shot in (("ready", ready), ("used", used)):
        if not battle(shot):
            problems.append(f"{name}: the picture does not show the battle")
    for fx, fy in FACE_POINTS:
        if not near(pixel(ready, fx, fy), FACE, 16):
            problems.append(f"ready: the button at {fx:.3f},{fy:.3f} is {pixel(ready, fx, fy)}, not its face")
        if not near(pixel(used, fx, fy), UNDER_LOADER, 16):
            problems.append(f"used: the button at {fx:.3f},{fy:.3f} is {pixel(used, fx, fy)}, not under the loader")
    before = share(ready, is_skill_cyan, *HERO_BOX, step=2)
    after = share(used, is_skill_cyan, *HERO_BOX, step=2)
    if before > 0.01:
        problems.append(f"ready: {before:.3f} of the hero's surroundings already show the skill")
    if after < 0.04:
        problems.append(f"used: only {after:.3f} of the hero's surroundings show the skill")
    if problems:
        raise SystemExit("\n".join(problems))
    if len(sys.argv) > 3:
        write_png(used, sys.argv[3])
    print(f"skill effect over {after:.3f} of the hero's surroundings (before the press {before:.3f})")


if __name__ == "__main__":
    main()
