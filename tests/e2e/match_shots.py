"""Checks the screenshots of an autoplayed match in the real window.

usage: match_shots.py DIR
DIR holds shot-NNNNNN.ppm pictures taken every few frames. At least one must show
the battle (the field, the hero in the middle, enemies about, the HUD) and at least
one the level-up cards.
"""
import glob
import sys

# The forest's lit ground and its patches.
GRASS = [(0x50, 0x90, 0x38), (0x42, 0x80, 0x34)]
CARD = (0x45, 0x3F, 0x73)
# A card in the choice's first moment, under the veil that keeps presses off it.
VEILED_CARD = (0x29, 0x25, 0x48)
TIMER_PANEL = (0x2E, 0x2A, 0x4F)


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    magic, size, depth, pixels = data.split(b"\n", 3)
    w, h = (int(v) for v in size.split())
    if magic != b"P6" or depth != b"255" or len(pixels) < w * h * 3:
        raise SystemExit(f"{path}: not an 8-bit binary PPM of {w}x{h}")
    return w, h, pixels


def near(a, b, tolerance=28):
    return max(abs(x - y) for x, y in zip(a, b)) <= tolerance


def pixel(shot, fx, fy):
    w, h, px = shot
    x, y = min(w - 1, int(fx * w)), min(h - 1, int(fy * h))
    k = (y * w + x) * 3
    return tuple(px[k:k + 3])


def share(shot, test, x0=0.0, x1=1.0, y0=0.0, y1=1.0, step=5):
    w, h, px = shot
    hits = total = 0
    for y in range(int(y0 * h), int(y1 * h), step):
        for x in range(int(x0 * w), int(x1 * w), step):
            k = (y * w + x) * 3
            total += 1
            hits += test(tuple(px[k:k + 3]))
    return hits / max(total, 1)


def is_grass(c):
    return any(near(c, g, 40) for g in GRASS)


def is_enemy_green(c):
    # Lit slime and goblin bodies: brighter than the grass and every green prop.
    r, g, b = c
    return g > 165 and g > r + 40 and g > b + 60 and not is_grass(c)


def battle(shot):
    field = share(shot, is_grass)
    hero = 1.0 - share(shot, is_grass, 0.42, 0.58, 0.38, 0.52)
    enemies = share(shot, is_enemy_green, 0.0, 1.0, 0.15, 0.7)
    hud = near(pixel(shot, 0.444, 0.1), TIMER_PANEL, 12)  # the wave timer's plate at the top
    return field > 0.3 and hero > 0.3 and enemies > 0.005 and hud


def cards(shot):
    # A point on each card's face, right of its picture and below its text.
    return any(all(near(pixel(shot, 0.5, fy), look, 10) for fy in (0.365, 0.537, 0.709))
               for look in (CARD, VEILED_CARD))


def main():
    shots = sorted(glob.glob(f"{sys.argv[1]}/shot-*.ppm"))
    if not shots:
        raise SystemExit("no screenshots")
    seen = {"battle": [], "cards": []}
    for path in shots:
        shot = read_ppm(path)
        if battle(shot):
            seen["battle"].append(path)
        if cards(shot):
            seen["cards"].append(path)
    for kind, paths in seen.items():
        print(f"{kind}: {len(paths)} of {len(shots)} pictures")
    missing = [kind for kind, paths in seen.items() if not paths]
    if missing:
        raise SystemExit("no picture shows " + " or ".join(missing))


if __name__ == "__main__":
    main()
