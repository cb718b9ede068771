"""The web build in a real browser: headless Chromium on the served page, as a phone.

usage: test_browser.py PAGE_DIR NATIVE_WAVEGUARD

One browser profile through every check, as one player's phone would keep it:
- determinism: the page's autoplay of a seed prints the report the native headless run
  of that seed prints (the native program built in the same run);
- a level-up card tapped on the touch screen is the one taken;
- a player's match started from the menu's PLAY: a drag on the stick moves the hero, a second finger on the pause
  button pauses while the first is still down, the picture shows the battle, and a
  hidden page pauses the match;
- the profile written in the page is there after a reload, and a damaged profile file
  is kept aside while the last good copy is used.
Prints one line per check and "browser: N passed, N failed".
"""

import json
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

from browser import Browser, PageServer  # noqa: E402
from png_pixels import decode_png  # noqa: E402
import match_shots  # noqa: E402  (the battle's key colours, shared with the window's test)

PROBE = "JSON.parse(Module.ccall('waveguard_probe', 'string', [], []))"
RUNNING = "typeof Module !== 'undefined' && Module.calledRun && " + PROBE + ".scene"
STARTED = RUNNING + " && " + PROBE + ".hero !== null"
PAUSED = "(s => s.top !== null && s.top.name === 'PauseScreen' && s.timeScale === 0 && s)(%s)" % PROBE
# A whole match: seed 7 ends it before the limit, and its end credits the profile.
SEED, SECONDS = 7, 120
CARD_SEED = 5  # levels up early


class Checks:
    def __init__(self):
        self.passed = self.failed = 0

    def run(self, name, check, *args):
        try:
            check(*args)
        except Exception as failure:  # noqa: BLE001  (any failure of a check is reported as its own)
            self.failed += 1
            print("FAIL %s: %s" % (name, failure))
            return
        self.passed += 1
        print("ok   %s" % name)


def probe(browser):
    return browser.evaluate(PROBE)


def centre(rect):
    x, y, w, h = rect
    return x + w / 2, y + h / 2


def start(browser, url):
    browser.open(url)
    return browser.wait_for(STARTED, timeout=60, what="the game to start at " + url)


def autoplay_matches_native(browser, url, native):
    browser.open(url + "?autoplay&mute&speed=16&seed=%d&max-seconds=%d" % (SEED, SECONDS))
    line = None
    deadline = time.monotonic() + 120
    while line is None:
        lines = [entry for entry in browser.console() if entry.startswith("{")]
        if lines:
            line = lines[0]
        elif time.monotonic() > deadline:
            raise AssertionError("no report on the console:\n  " + "\n  ".join(browser.console()[-20:]))
        else:
            time.sleep(0.2)
    with tempfile.TemporaryDirectory() as data:
        done = subprocess.run([native, "--headless", "--seed", str(SEED), "--max-seconds", str(SECONDS),
                               "--data-dir", data], capture_output=True, text=True, timeout=300, check=True)
    page, desktop = json.loads(line), json.loads(done.stdout.strip().splitlines()[-1])
    if page != desktop:
        raise AssertionError("the page reported %s, the native run %s" % (page, desktop))
    if desktop["ticks"] < 1000:
        raise AssertionError("hardly a match: %s" % desktop)


def tap_takes_the_card(browser, url):
    # The autopilot walks and gathers, but leaves every screen to the player for ten minutes.
    start(browser, url + "?autoplay&mute&speed=4&seed=%d&answer-delay=600" % CARD_SEED)
    state = browser.wait_for(PROBE + ".cards.length === 3 && " + PROBE, timeout=90,
                             what="the level-up cards")
    card = state["cards"][1]
    owned = {item["id"]: item["level"] for item in state["owned"]}
    if owned.get(card["id"], 0) != card["level"]:
        raise AssertionError("the card offers %s at level %d, the hero owns %s" % (card["id"], card["level"], owned))
    # The cards ignore presses for their first moments (shown greyed), so a player taps again.
    for _ in range(10):
        browser.tap(*centre(card["rect"]))
        try:
            state = browser.wait_for("(s => s.cards.length === 0 && s.timeScale > 0 && s)(%s)" % PROBE,
                                     timeout=2, what="the choice to close and the game to go on")
            break
        except AssertionError:
            pass
    else:
        raise AssertionError("ten taps on the card did not take it")
    owned = {item["id"]: item["level"] for item in state["owned"]}
    if owned.get(card["id"]) != card["level"] + 1:
        raise AssertionError("took %s, owns %s" % (card["id"], owned))


def button(state, name):
    """A button's rectangle by name, from a probe's state or a screen's entry in it."""
    for b in state["buttons"]:
        if b["name"] == name:
            return b["rect"]
    raise AssertionError("no %s button among %s" % (name, [b["name"] for b in state["buttons"]]))


def dismiss_tutorials(browser, play_seconds=2.0, timeout=40):
    """Answers the first match's tutorial panels as a player would (their OK, or the skill
    button a panel points at), takes the first card of a level-up that comes meanwhile and
    resumes a late pause, until play has run on for play_seconds without any of them."""
    deadline = time.monotonic() + timeout
    quiet_since = None
    while time.monotonic() < deadline:
        state = probe(browser)
        top = state["top"]
        if top is None:
            if quiet_since is None:
                quiet_since = state["gameTime"]
            elif state["gameTime"] - quiet_since >= play_seconds:
                return state
        else:
            quiet_since = None
            if top["name"] == "PauseScreen":
                # A pause that came late (a tap that reached the game after a tutorial) is resumed.
                resume(browser, top)
                continue
            if top["name"] == "ChooseScreen" and state["cards"]:
                browser.tap(*centre(state["cards"][0]["rect"]))
                time.sleep(0.2)
                continue
            if not top["name"].startswith("Tutor"):
                raise AssertionError("a %s is up, not a tutorial" % top["name"])
            own = top["buttons"]
            browser.tap(*centre(own[0]["rect"] if own else button(state, "SkillButton")))
        time.sleep(0.2)
    raise AssertionError("the tutorials did not let play go on")


def resume(browser, paused):
    """Taps RESUME until the pause screen has gone (it may still be opening at the first tap)."""
    for _ in range(10):
        browser.tap(*centre(button(paused, "Resume")))
        try:
            browser.wait_for("(s => s.top === null || s.top.name !== 'PauseScreen')(%s)" % PROBE, timeout=1)
            return
        except AssertionError:
            paused = probe(browser)["top"]
    raise AssertionError("RESUME does not close the pause screen")


def drag_moves_the_hero(browser, url, shots):
    # The player's way in: the menu, which starts a new player's first match by itself and
    # otherwise waits for the first chapter's PLAY.
    browser.open(url)
    state = browser.wait_for("%s && (s => (s.hero !== null || s.buttons.some(b => b.name === 'Start')) && s)(%s)"
                             % (RUNNING, PROBE), timeout=60, what="the menu or the first match")
    if state["hero"] is None:
        browser.tap(*centre(button(state, "Start")))
    browser.wait_for(STARTED, timeout=30, what="the battle to start from the menu")
    width = browser.evaluate("innerWidth")
    height = browser.evaluate("innerHeight")
    x, y = width * 0.5, height * 0.72
    # The first match's tutorials come a few seconds apart and freeze play; a drag or a tap
    # they cut into is tried again once they are answered.
    for attempt in range(6):
        before = dismiss_tutorials(browser, play_seconds=0.3)["hero"]["position"]
        browser.touch("touchStart", [(1, x, y)])
        for step in range(1, 11):  # to the right, a little up: forward and to the right in the field
            browser.touch("touchMove", [(1, x + 12 * step, y - 3 * step)])
            time.sleep(0.03)
        time.sleep(1.0)
        state = probe(browser)
        moved = state["hero"]["position"]
        paused = None
        if state["top"] is None:
            # A second finger taps the pause button while the first still holds the stick.
            browser.tap(*centre(button(state, "PauseButton")), finger=2)
            # The pause screen, or a tutorial that came first and refused the pause; a loaded
            # machine may take a few seconds to show either.
            try:
                answer = browser.wait_for(
                    "(s => s.top !== null && ((s.top.name === 'PauseScreen' && s.timeScale === 0) || "
                    "s.top.name.startsWith('Tutor')) && s)(%s)" % PROBE, timeout=15,
                    what="the pause screen or a tutorial")
                paused = answer if answer["top"]["name"] == "PauseScreen" else None
            except AssertionError:
                paused = None
        browser.touch("touchEnd", [(1, x + 120, y - 30)])
        if paused is not None:
            break
        if (probe(browser)["top"] or {}).get("name", "Tutor").startswith("Tutor"):
            continue
        raise AssertionError("a second finger on the pause button did not pause: %s" % probe(browser)["top"])
    else:
        raise AssertionError("tutorials kept interrupting the drag")
    if moved[0] - before[0] < 1.0:
        raise AssertionError("the hero went from %s to %s; the drag was to the right" % (before, moved))
    resume(browser, paused["top"])
    dismiss_tutorials(browser, play_seconds=0.5)

    # Pictures once the crowd has come, until one shows it about the hero (or a dozen did not).
    png = None
    deadline = time.monotonic() + 90
    while time.monotonic() < deadline:
        state = dismiss_tutorials(browser, play_seconds=0.3)
        if state["enemies"] < 6 or state["gameTime"] < 10:
            time.sleep(0.3)
            continue
        png = browser.screenshot_png()
        shots["battle"] = decode_png(png)
        if battle(shots["battle"]):
            break
        time.sleep(0.5)
    if png:
        with open(os.path.join(shots["dir"], "battle.png"), "wb") as f:
            f.write(png)


def battle(shot):
    """The battle's key colours, as the window's test reads them: the field's grass, the hero
    standing out of it in the middle (a narrower box: the phone's picture is taller), enemies,
    and the wave timer's plate at the top (between its clock and its digits)."""
    field = match_shots.share(shot, match_shots.is_grass)
    hero = 1.0 - match_shots.share(shot, match_shots.is_grass, 0.46, 0.54, 0.43, 0.52, step=2)
    enemies = match_shots.share(shot, match_shots.is_enemy_green, 0.0, 1.0, 0.15, 0.7)
    hud = match_shots.near(match_shots.pixel(shot, 0.444, 0.12), match_shots.TIMER_PANEL, 12)
    return field > 0.3 and hero > 0.3 and enemies > 0.005 and hud


def picture_shows_the_battle(shots):
    shot = shots.get("battle")
    if shot is None:
        raise AssertionError("no picture was taken")
    if not battle(shot):
        raise AssertionError("the picture lacks the battle's colours (field, hero, enemies, HUD); "
                             "see %s/battle.png" % shots["dir"])


def hiding_the_page_pauses(browser):
    # Where the previous check left the match: in play. A phone going to another app or tab
    # hides the page.
    dismiss_tutorials(browser, play_seconds=0.5)
    browser.evaluate("""(() => {
        Object.defineProperty(document, 'hidden', {value: true, configurable: true});
        Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
        document.dispatchEvent(new Event('visibilitychange'));
        return true;
    })()""")
    paused = browser.wait_for(PAUSED, timeout=10, what="the pause screen")
    browser.evaluate("delete document.hidden && delete document.visibilityState")
    resume(browser, paused["top"])
    dismiss_tutorials(browser, play_seconds=0.5)


def read_profile(browser):
    return browser.evaluate("""(() => {
        const files = {};
        for (const name of Module.FS.readdir('/profile'))
            if (name !== '.' && name !== '..') files[name] = Module.FS.readFile('/profile/' + name, {encoding: 'utf8'});
        return files;
    })()""")


def stored(browser):
    browser.wait_for("Module.profileStored()", timeout=20, what="the profile to reach IndexedDB")


def run(browser, url):
    browser.open(url)
    browser.wait_for(RUNNING, timeout=60, what="the game to start at " + url)


def profile_survives_a_reload(browser, url):
    run(browser, url)
    stored(browser)
    before = read_profile(browser)
    if "data.json" not in before or "regDate" not in before["data.json"]:
        raise AssertionError("no profile written: %s" % sorted(before))
    browser.reload()
    browser.wait_for(RUNNING, timeout=60, what="the game to start again")
    after = read_profile(browser)
    if json.loads(after["data.json"])["regDate"] != json.loads(before["data.json"])["regDate"]:
        raise AssertionError("a new profile after the reload: %s, was %s" % (after["data.json"], before["data.json"]))


def damaged_profile_is_kept_aside(browser, url):
    run(browser, url)
    stored(browser)
    files = read_profile(browser)
    if "data.json.bak" not in files:
        raise AssertionError("no kept copy of the profile (the match played above should have left one): %s"
                             % sorted(files))
    good = json.loads(files["data.json.bak"])
    # A damaged file in storage, as a browser crash in a write could leave one.
    browser.evaluate("""new Promise((done, fail) => {
        Module.FS.writeFile('/profile/data.json', '{"coins": 12, "gem');
        Module.FS.syncfs(false, e => e ? fail(e) : done(true));
    })""")
    browser.reload()
    browser.wait_for(RUNNING, timeout=60, what="the game to start on a damaged profile")
    stored(browser)
    files = read_profile(browser)
    aside = [name for name in files if name.startswith("data.json.damaged-")]
    if len(aside) != 1 or files[aside[0]] != '{"coins": 12, "gem':
        raise AssertionError("the damaged file is not kept aside: %s" % sorted(files))
    if json.loads(files["data.json"])["regDate"] != good["regDate"]:
        raise AssertionError("the last good copy was not used: %s" % files["data.json"])
    # Kept aside in storage too, not only in the page's memory.
    browser.reload()
    browser.wait_for(RUNNING, timeout=60, what="the game to start again")
    if aside[0] not in read_profile(browser):
        raise AssertionError("the damaged file is gone after a reload")


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    page_dir, native = sys.argv[1], os.path.abspath(sys.argv[2])
    checks = Checks()
    shots = {"dir": tempfile.mkdtemp(prefix="wg-browser-")}
    with PageServer(page_dir) as server, Browser() as browser:
        url = server.url + "index.html"
        # First, on the fresh profile the native run also starts from.
        checks.run("autoplay prints the native run's report", autoplay_matches_native, browser, url, native)
        checks.run("a tapped level-up card is taken", tap_takes_the_card, browser, url)
        checks.run("a drag moves the hero; a second finger pauses", drag_moves_the_hero, browser, url, shots)
        checks.run("the picture shows the battle", picture_shows_the_battle, shots)
        checks.run("hiding the page pauses the match", hiding_the_page_pauses, browser)
        checks.run("the profile survives a reload", profile_survives_a_reload, browser, url)
        checks.run("a damaged profile is kept aside", damaged_profile_is_kept_aside, browser, url)
        errors = [line for line in browser.console() if line.startswith("exception")]
        if errors:
            print("page exceptions:\n  " + "\n  ".join(errors))
    print("browser: %d passed, %d failed" % (checks.passed, checks.failed))
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())
