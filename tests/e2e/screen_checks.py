"""Checks the pictures the screens test takes, against the interface's own report of them.

usage: screen_checks.py DIR OUT
DIR holds, for each screen size and moment, NAME.ppm (the frame) and NAME.json (what
--hud-rects wrote of it), NAME being MOMENT-WxH. Each picture must show its moment (the
screen that should be open, and no other); in play no two widgets may overlap and none
may leave the screen or its safe area; every text that is not under a veil must stand out
from what lies right around its letters (an outline, a plate or the ground) by a contrast
ratio of at least 3 (WCAG's figure for large text); the damage numbers over the field count
among the texts while fully opaque. The pictures go to OUT as PNG.
"""
import glob
import json
import os
import struct
import sys
import zlib

MIN_CONTRAST = 3.0
# Which screen each moment shows on top ("" for none: the battle in play), and the
# widgets it must show.
PLAY = ["XPSlider", "LevelBadge", "WaveSlider", "TimerPanel", "Coins", "Gems", "Kills", "PauseButton", "Health",
        "SkillButton"]
MOMENTS = {
    "battle-forest": ("", PLAY + ["Base"]),
    "battle-ice": ("", PLAY + ["Base"]),
    "boss": ("", PLAY + ["Body"]),  # the boss's bar
    "levelup": ("ChooseScreen", []),
    "pause": ("PauseScreen", []),
    "result": ("WinScreen", []),
}


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    magic, size, depth, pixels = data.split(b"\n", 3)
    w, h = (int(v) for v in size.split())
    if magic != b"P6" or depth != b"255" or len(pixels) < w * h * 3:
        raise SystemExit(f"{path}: not an 8-bit binary PPM of {w}x{h}")
    return w, h, pixels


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


def luminance(rgb):
    """WCAG relative luminance of an sRGB colour given as 0..255 channels."""
    def linear(c):
        c /= 255.0
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def overlap(a, b):
    return a[0] < b[2] - 1 and b[0] < a[2] - 1 and a[1] < b[3] - 1 and b[1] < a[3] - 1


def text_contrast(shot, text):
    """The median contrast between a text's colour and the pixels just round its letters,
    and how many letter pixels were found. Letters are the pixels of the text's colour
    inside its rectangle; their surround is every other pixel within two of them."""
    w, h, px = shot
    colour = tuple(round(c * 255) for c in text["color"][:3])
    x0, y0, x1, y1 = (int(round(v)) for v in text["rect"])
    x0, y0, x1, y1 = max(x0 - 3, 0), max(y0 - 3, 0), min(x1 + 3, w), min(y1 + 3, h)
    if x1 <= x0 or y1 <= y0:
        return None, 0

    def at(x, y):
        k = (y * w + x) * 3
        return px[k], px[k + 1], px[k + 2]

    letters = set()
    for y in range(y0 + 3, y1 - 3):
        for x in range(x0 + 3, x1 - 3):
            if max(abs(c - t) for c, t in zip(at(x, y), colour)) <= 36:
                letters.add((x, y))
    ring = set()
    for x, y in letters:
        for dy in range(-2, 3):
            for dx in range(-2, 3):
                q = (x + dx, y + dy)
                if q not in letters and x0 <= q[0] < x1 and y0 <= q[1] < y1:
                    ring.add(q)
    if not ring:
        return None, len(letters)
    ratios = sorted(contrast(colour, at(x, y)) for x, y in ring)
    return ratios[len(ratios) // 2], len(letters)


def check(shot_path, report_path, moment):
    shot = read_ppm(shot_path)
    report = json.load(open(report_path))
    name = os.path.basename(shot_path)[:-4]
    problems = []
    w, h = report["window"]
    if (shot[0], shot[1]) != (int(w), int(h)):
        problems.append(f"{name}: picture {shot[0]}x{shot[1]}, window {w}x{h}")
    screens = report["screens"]
    wanted, required = MOMENTS[moment]
    top = screens[-1]["name"] if screens else ""
    if top != wanted:
        problems.append(f"{name}: the top screen is '{top}', not '{wanted}' (the moment was missed)")
    if not wanted:
        safe = report.get("safe", [0, 0, 0, 0])
        widgets = report["widgets"]
        shown = {w["name"] for w in widgets}
        for name_ in required:
            if name_ not in shown:
                problems.append(f"{name}: {name_} is not shown")
        for i, a in enumerate(widgets):
            r = a["rect"]
            if r[0] < safe[0] - 0.5 or r[1] < safe[1] - 0.5 or r[2] > w - safe[2] + 0.5 or r[3] > h - safe[3] + 0.5:
                problems.append(f"{name}: {a['name']} {r} leaves the screen or its safe area")
            for b in widgets[i + 1:]:
                if overlap(r, b["rect"]):
                    problems.append(f"{name}: {a['name']} {r} overlaps {b['name']} {b['rect']}")
    veiled = any(s["dims"] for s in screens)
    checked = numbers = 0
    for text in report["texts"]:
        # What lies under a veil is dimmed on purpose; texts of the screens are checked.
        if veiled and text["screen"] is None:
            continue
        ratio, letters = text_contrast(shot, text)
        if letters < 3:
            continue  # too small or hidden behind something nearer
        checked += 1
        numbers += text["name"] == "DamageNumber"
        if ratio is None or ratio < MIN_CONTRAST:
            problems.append(f"{name}: '{text['text']}' ({text['name']}) stands out from its surroundings by "
                            f"{ratio or 0:.2f}, less than {MIN_CONTRAST}")
    return problems, checked, numbers


def main():
    folder, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    shots = sorted(glob.glob(os.path.join(folder, "*.ppm")))
    if not shots:
        raise SystemExit("no pictures")
    problems = []
    seen = set()
    for path in shots:
        name = os.path.basename(path)[:-4]
        moment = name.rsplit("-", 1)[0]
        if moment not in MOMENTS:
            problems.append(f"{name}: no such moment")
            continue
        seen.add(moment)
        found, checked, numbers = check(path, path[:-4] + ".json", moment)
        problems += found
        if not MOMENTS[moment][0] and checked < 5:
            problems.append(f"{name}: only {checked} texts of the interface could be read in the picture")
        write_png(read_ppm(path), os.path.join(out, name + ".png"))
        print(f"{name}: {checked} texts read ({numbers} damage numbers among them), {len(found)} problems")
    missing = set(MOMENTS) - seen
    if missing:
        problems.append("no picture of " + ", ".join(sorted(missing)))
    if problems:
        raise SystemExit("\n".join(problems))


if __name__ == "__main__":
    main()
