"""The menu loop in the real window, from a fresh data folder.

usage: menu_flow.py WAVEGUARD_EXE

1. The first start goes straight into the first match (the autopilot plays it) and
   comes back to the menu, which points at the upgrade shop.
2. The next start offers the daily reward.
3. A click claims it (the coins reach the profile file) and a click on the first
   chapter's start spends 10 energy and loads the battle.
4. With 5 energy the start opens the no-energy panel and spends nothing.
5. The menu upright (540x960) and in a landscape window (1280x720).

The pictures of steps 1, 2, 4 and 5 are written to docs/screens/ and checked for their
key pixels at the places the menu lays its widgets out (tests/tools/menu_layout).
The first match is shortened to a 12 s wave of a copy of the shipped content: the
flow is under test here, the battle has tests of its own.
"""
import datetime
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

from png_pixels import decode_png

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
SHOTS = ROOT / "docs" / "screens"

GREEN = (0x3C, 0xC7, 0x6A)      # start and claim buttons
BLUE = (0x3D, 0x8B, 0xFF)       # the refill button
YELLOW = (0xFF, 0xC5, 0x31)     # the pointer's bubble, today's reward cell
COIN = (0xFF, 0xC5, 0x31)
GRASS = [(0x70, 0xC1, 0x5F), (0x5F, 0xA9, 0x50)]


def read_png(path):
    """The pixels of an 8-bit RGB or RGBA PNG without interlace, as rows of (r, g, b)."""
    try:
        width, height, pixels = decode_png(pathlib.Path(path).read_bytes())
    except ValueError as error:
        raise SystemExit(f"{path}: {error}")
    return [[tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
            for y in range(height)]


def near(a, b, tolerance=30):
    return max(abs(x - y) for x, y in zip(a, b)) <= tolerance


def below(place, pixels):
    """A point under a widget's middle, clear of its label."""
    return place[0], place[1] + pixels


def expect_pixel(rows, at, colour, what):
    x, y = at
    got = rows[y][x]
    if not near(got, colour):
        raise SystemExit(f"{what}: the pixel at {x},{y} is {got}, expected about {colour}")


def run(exe, data, *args, size="540x960"):
    result = subprocess.run([exe, "--mute", "--log", "--data-dir", str(data), "--size", size, *args],
                            capture_output=True, text=True, timeout=240)
    if result.returncode != 0:
        raise SystemExit(f"waveguard {' '.join(args)} ended with {result.returncode}:\n{result.stderr}")
    return result


def layout(tools, size):
    with tempfile.TemporaryDirectory() as scratch:
        out = subprocess.run([str(tools / "menu_layout"), size, scratch], capture_output=True, text=True,
                             check=True).stdout
    places = {}
    for line in out.splitlines():
        name, x, y = line.split()
        places[name] = (int(x), int(y))
    return places


def click(place, frame):
    return ["--click", f"{place[0]},{place[1]}@{frame}"]


def settings(data):
    return json.loads((data / "settings.json").read_text())


def profile(data):
    return json.loads((data / "data.json").read_text())


def edit_settings(data, **values):
    stored = settings(data)
    stored.update(values)
    (data / "settings.json").write_text(json.dumps(stored, indent=2))


def now_ticks():
    """The stored form of the energy's moment: UTC ticks of 100 ns since year 1."""
    span = datetime.datetime.now(datetime.timezone.utc).replace(tzinfo=None) - datetime.datetime(1, 1, 1)
    return str((span.days * 86400 + span.seconds) * 10_000_000 + span.microseconds * 10)


def short_first_level(content):
    chapter = content / "chapters" / "chapter1_forest.json"
    document = json.loads(chapter.read_text())
    wave = document["levelData"][0]["waveData"][0]
    wave["duration"] = 12
    wave["maxEnemies"] = 10
    chapter.write_text(json.dumps(document, indent=2))


def main():
    exe = sys.argv[1]
    tools = pathlib.Path(exe).resolve().parent / "tests"
    SHOTS.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        content = tmp / "content"
        shutil.copytree(ROOT / "content", content)
        short_first_level(content)
        os.environ["WAVEGUARD_CONTENT_DIR"] = str(content)
        data = tmp / "data"
        portrait = layout(tools, "540x960")

        # 1. First start: straight into the first match, played by the autopilot, and back.
        first = run(exe, data, "--autoplay", "--matches", "1", "--seed", "5", "--frames", "20000",
                    "--screenshot", str(SHOTS / "menu-first-return.png"))
        log = first.stderr.splitlines()
        if "one" not in log or "two" not in log:
            raise SystemExit(f"the first start should go into the first match and back:\n{first.stderr[-2000:]}")
        report = json.loads(first.stdout.strip().splitlines()[-1])
        if report["result"] not in ("win", "lose") or report["kills"] <= 0:
            raise SystemExit(f"the first match was not played out: {report}")
        stored = settings(data)
        if stored["firstPlay"] != 0 or profile(data)["firstPlay"] != 0:
            raise SystemExit(f"the first return ends the first-play flow: {stored}")
        if not 40 <= stored["energy"] <= 42:
            raise SystemExit(f"the first match costs 10 of 50 energy: {stored['energy']}")
        shot = read_png(SHOTS / "menu-first-return.png")
        bubble = portrait["pointer"]
        expect_pixel(shot, (bubble[0], bubble[1] - 17), YELLOW, "the pointer to the upgrade shop")
        coins_after_match = profile(data)["coins"]

        # 2. The next start offers the daily reward: day 1 lit, the claim button.
        offer = run(exe, data, "--frames", "30", "--screenshot", str(SHOTS / "reward.png"))
        if "zero" not in offer.stderr.splitlines():
            raise SystemExit("the second visit is a normal one")
        shot = read_png(SHOTS / "reward.png")
        expect_pixel(shot, below(portrait["claim"], 30), GREEN, "the claim button")
        today = portrait["today"]
        expect_pixel(shot, (today[0], today[1] - 78), YELLOW, "the frame of today's cell")

        # 3. Claim, then start: the reward reaches the file, the match costs 10 energy.
        edit_settings(data, energy=40, energySpentTime=now_ticks())
        start = run(exe, data, "--frames", "90", *click(portrait["claim"], 20), *click(portrait["start1"], 45),
                    "--screenshot", str(tmp / "battle.png"))
        stored = settings(data)
        if stored["energy"] != 30:
            raise SystemExit(f"a start costs 10 energy: {stored['energy']}\n{start.stderr[-1000:]}")
        if profile(data)["coins"] != coins_after_match + 100 or stored["streak"] != 1:
            raise SystemExit(f"day 1's 100 coins belong in the profile file: {profile(data)['coins']}")
        shot = read_png(tmp / "battle.png")
        grass = sum(any(near(c, g, 40) for g in GRASS) for row in shot[::9] for c in row[::9])
        if grass < 0.3 * (len(shot) // 9) * (len(shot[0]) // 9):
            raise SystemExit("the start should have loaded the battle")

        # 4. Too little energy: the no-energy panel, nothing spent.
        edit_settings(data, energy=5, energySpentTime=now_ticks())
        run(exe, data, "--frames", "40", *click(portrait["start1"], 10), "--screenshot", str(SHOTS / "no-energy.png"))
        if settings(data)["energy"] != 5:
            raise SystemExit("a refused start spends nothing")
        shot = read_png(SHOTS / "no-energy.png")
        expect_pixel(shot, below(portrait["refill"], 30), BLUE, "the refill button")
        edge = shot[portrait["start1"][1]][8]
        if sum(edge) > 3 * 90:
            raise SystemExit(f"the menu behind the panel should be darkened, got {edge}")

        # 5. The menu upright and in a landscape window.
        edit_settings(data, energy=50, energySpentTime=now_ticks())
        for size in ("540x960", "1280x720"):
            places = portrait if size == "540x960" else layout(tools, size)
            name = SHOTS / f"menu-{size}.png"
            run(exe, data, "--frames", "30", "--screenshot", str(name), size=size)
            shot = read_png(name)
            width, height = (int(v) for v in size.split("x"))
            if (len(shot[0]), len(shot)) != (width, height):
                raise SystemExit(f"{name}: {len(shot[0])}x{len(shot)}, expected {size}")
            scale = 0.5 if size == "540x960" else 2 / 3  # window pixels per canvas unit
            expect_pixel(shot, below(places["start1"], int(54 * scale)), GREEN, f"the first chapter's start at {size}")
            coin = places["coinIcon"]
            expect_pixel(shot, (coin[0] - 10, coin[1]), COIN, f"the coin beside the balance at {size}")
            bar = shot[coin[1]][3]
            if sum(bar) > 3 * 60:
                raise SystemExit(f"the top bar should be dark at {size}, got {bar}")
    print("menu flow: first play, reward, start, no energy and both sizes checked")


if __name__ == "__main__":
    main()
