"""The progression in the real window, clicked through the menu.

usage: progression_flow.py WAVEGUARD_EXE

From a player past his first match with 600 coins:
1. The upgrade shop: a health level is bought (the coins go down in data.json, the level
   goes up) and the shop is pictured.
2. The hero shop: the barbarian is viewed, bought for 500 coins and selected (the price in
   data.json, the hero owned and chosen in settings.json); pictured with him on the stage.
3. The level map, pictured.
4. A match started from the home panel plays the barbarian: the log names his starting
   weapon, the axe, and the battle's picture shows his orange body and his fur where the
   hero stands, and no first hero's blue there.

The shop, hero and map pictures go to docs/screens/ and are checked for their key
pixels at the places tests/tools/menu_layout reports.
"""
import datetime
import json
import pathlib
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from menu_flow import (GREEN, SHOTS, YELLOW, click, expect_pixel, layout, near, now_ticks,  # noqa: E402
                       profile, read_png, run, settings)

SIZE = "540x960"
START_COINS = 600


def fresh_player(data):
    """A player past his first match, today's reward taken, with coins to spend."""
    data.mkdir(parents=True)
    now = datetime.datetime.now()
    record = {
        "coins": START_COINS, "gems": 0, "charter": 0, "charter1UnlockedLevel": 0, "charter2UnlockedLevel": 0,
        "firstPlay": 0, "playerLevel": 1, "playerXP": 0, "heroMaxHealthLevel": 0, "heroRegenerateLevel": 0,
        "heroSpeedLevel": 0, "heroDefenceLevel": 0, "heroMultiplyCoinCollectLevel": 0,
        "heroMultiplyXpReceivedLevel": 0, "weapHitForceLevel": 0, "weapMultiplRotationLevel": 0,
        "weapAttackSpeedLevel": 0, "weapDamageLevel": 0,
        "regDate": datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M:%S"),
    }
    (data / "data.json").write_text(json.dumps(record, indent=4))
    stored = {"coins": START_COINS, "energy": 50, "energySpentTime": now_ticks(), "firstPlay": 0, "soundOn": 1,
              "streak": 1, "rewardDate": now.strftime("%Y-%m-%d %H:%M:%S")}
    (data / "settings.json").write_text(json.dumps(stored, indent=2))


def count(rows, box, test):
    x0, y0, x1, y1 = box
    return sum(1 for row in rows[y0:y1] for c in row[x0:x1] if test(c))


def orange(c):
    r, g, b = c
    return r > 110 and r - g > 45 and g - b > 20


def fur(c):
    r, g, b = c
    return min(c) > 150 and r >= g >= b and r - b < 70


def blue(c):
    r, g, b = c
    return b > 120 and b - r > 60


def main():
    exe = sys.argv[1]
    tools = pathlib.Path(exe).resolve().parent / "tests"
    SHOTS.mkdir(parents=True, exist_ok=True)
    at = layout(tools, SIZE)
    with tempfile.TemporaryDirectory() as tmp:
        data = pathlib.Path(tmp) / "data"
        fresh_player(data)

        # 1. The upgrade shop: one health level for 20 coins, in the file at once.
        shot = SHOTS / "upgrades.png"
        run(exe, data, "--frames", "60", *click(at["tabUpgrades"], 10), *click(at["upgradeBuy"], 30),
            "--screenshot", str(shot))
        record = profile(data)
        if record["coins"] != START_COINS - 20 or record["heroMaxHealthLevel"] != 1:
            raise SystemExit(f"a health level costs 20 coins and is in data.json: {record}")
        rows = read_png(shot)
        expect_pixel(rows, (at["upgradeBuy"][0], at["upgradeBuy"][1] + 20), GREEN,
                     "the buy button, usable for the next level's 50 coins")
        health = at["upgradeHealth"]
        expect_pixel(rows, (health[0] - 42, health[1]), YELLOW, "the frame of the chosen health tile")

        # 2. The hero shop: the barbarian viewed, bought, selected.
        shot = SHOTS / "heroes.png"
        result = run(exe, data, "--frames", "90", *click(at["tabHeroes"], 10), *click(at["hero1"], 25),
                     *click(at["heroBuy"], 40), *click(at["heroBuy"], 55), "--screenshot", str(shot))
        record, stored = profile(data), settings(data)
        if record["coins"] != START_COINS - 20 - 500:
            raise SystemExit(f"the barbarian costs 500 coins, paid in data.json: {record['coins']}")
        if stored.get("hero1") != 1 or stored.get("hero") != 1:
            raise SystemExit(f"the barbarian is owned and chosen: {stored}\n{result.stderr[-1500:]}")
        rows = read_png(shot)
        width, height = (int(v) for v in SIZE.split("x"))
        stage = (width // 2 - 70, int(height * 0.2), width // 2 + 70, int(height * 0.42))
        if count(rows, stage, orange) < 400:
            raise SystemExit("the barbarian on view should stand on the stage in his orange")
        card = at["hero1"]
        expect_pixel(rows, (card[0], card[1] - 55), (0x2F, 0x8F, 0x57), "the chosen card's face")

        # 3. The level map.
        shot = SHOTS / "levels.png"
        run(exe, data, "--frames", "40", *click(at["tabLevels"], 10), "--screenshot", str(shot))
        rows = read_png(shot)
        first = at["level1"]
        expect_pixel(rows, (first[0], first[1] + 26), GREEN, "the first level's node, the next to play")
        expect_pixel(rows, at["levelsPlay"], GREEN, "the map's PLAY button")

        # 4. The match plays the chosen hero with his weapon.
        battle = pathlib.Path(tmp) / "battle.png"
        result = run(exe, data, "--frames", "200", *click(at["start1"], 10), "--screenshot", str(battle))
        if "Hero 1 starts with axe" not in result.stderr:
            raise SystemExit(f"the barbarian starts with his axe:\n{result.stderr[-1500:]}")
        rows = read_png(battle)
        hero = (width // 2 - 60, height // 2 - 90, width // 2 + 60, height // 2 + 40)
        if count(rows, hero, orange) < 150 or count(rows, hero, fur) < 20:
            raise SystemExit("the battle should show the barbarian's orange body and his fur where the hero stands")
        if count(rows, hero, blue) > 50:
            raise SystemExit("the first hero's blue should not be on the field")
    print("progression: upgrade bought, hero bought and selected, map shown, the match plays him")


if __name__ == "__main__":
    main()
