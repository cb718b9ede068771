"""Checks a match lost, revived for gems with a click and won, in the real window.

usage: result_shots.py OUT [DOCS]
OUT holds report.json (the run's last line), data/data.json (the profile after it),
shots/ (the pictures the autopilot took of each screen it met, FRAME-NAME.ppm) and
pause.ppm (a match paused with Escape). The run began with 30 gems in the profile.
The report must say the match was won after one revive, and the file must hold the
30 gems and those collected, less the revive's 10. The lose, win and level-finished
screens must show their wave track, their statistics and their ways on; the pause
menu its settings. With DOCS, the four pictures are written there as PNG.
"""
import glob
import json
import os
import sys

from match_shots import near, pixel, read_ppm, share
from skill_shots import write_png

START_GEMS = 30
REVIVE = 10

# Places in the 540x960 window, as fractions of it (the canvas is 1080x1920).
TRACK_WAVE_1 = (270 / 540, 280 / 960)  # a one-wave level's single place on the track
TITLE = (0.2, 0.8, 0.16, 0.22)
CAPTION = (0.3, 0.7, 0.226, 0.255)
STATS_TIME = (0.19, 0.30, 0.34, 0.372)  # "01:17": the time played
TOP_BAR = [(fx / 540, 489 / 960) for fx in (205, 290, 372)]  # the chart's first bar, full
TROPHY = (270 / 540, 280 / 960)

PANEL = (0x2E, 0x2A, 0x4F)
YELLOW = (0xFF, 0xC5, 0x31)


def is_red(c):
    r, g, b = c
    return r > 180 and g < 110 and b < 120


def is_yellow(c):
    r, g, b = c
    return r > 200 and g > 120 and b < 100


def is_white(c):
    return min(c) > 200


def is_star(c):
    r, g, b = c
    return r > 200 and 90 < g < 220 and b < 90


def is_green(c):
    r, g, b = c
    return g > 150 and r < 120 and b < 140


def only(shots, name, problems):
    found = [p for p in shots if p.endswith(f"-{name}.ppm")]
    if len(found) != 1:
        problems.append(f"{len(found)} pictures of {name}, not one")
        return None
    return read_ppm(found[0])


def results_screen(shot, name, title_test, problems):
    if share(shot, title_test, *TITLE, step=2) < 0.02:
        problems.append(f"{name}: the title is not there in its colour")
    if share(shot, is_white, *CAPTION, step=1) < 0.03:
        problems.append(f"{name}: no chapter caption")
    if share(shot, is_white, *STATS_TIME, step=1) < 0.05:
        problems.append(f"{name}: no time played in the statistics")
    for fx, fy in TOP_BAR:
        if not near(pixel(shot, fx, fy), YELLOW, 30):
            problems.append(f"{name}: the chart's top bar at {fx:.3f},{fy:.3f} is {pixel(shot, fx, fy)}, not full")


def main():
    out = sys.argv[1]
    problems = []
    report = json.loads(open(os.path.join(out, "report.json")).read().strip().splitlines()[-1])
    if report["result"] != "win" or report["revives"] != 1:
        problems.append(f"the match was not won after one revive: {report}")
    if not report.get("damage_by_weapon"):
        problems.append("the report has no damage by weapon")
    gems = json.load(open(os.path.join(out, "data", "data.json")))["gems"]
    if gems != START_GEMS + report["gems"] - REVIVE:
        problems.append(f"data.json holds {gems} gems, not {START_GEMS} + {report['gems']} - {REVIVE}")

    shots = sorted(glob.glob(os.path.join(out, "shots", "*.ppm")))
    lose = only(shots, "LoseScreen", problems)
    win = only(shots, "WinScreen", problems)
    finished = only(shots, "FinLevelScreen", problems)
    pause = read_ppm(os.path.join(out, "pause.ppm"))
    if lose:
        results_screen(lose, "lose", is_red, problems)
        if not is_red(pixel(lose, *TRACK_WAVE_1)):
            problems.append(f"lose: wave 1 on the track is {pixel(lose, *TRACK_WAVE_1)}, not the lose mark")
    if win:
        results_screen(win, "win", is_yellow, problems)
        if not is_star(pixel(win, *TRACK_WAVE_1)):
            problems.append(f"win: wave 1 on the track is {pixel(win, *TRACK_WAVE_1)}, not its star")
    if finished:
        results_screen(finished, "level finished", is_yellow, problems)
        if not is_yellow(pixel(finished, *TROPHY)):
            problems.append(f"level finished: no trophy, {pixel(finished, *TROPHY)}")
    if not near(pixel(pause, 0.1, 0.3), PANEL, 6) or share(pause, is_green, 0.68, 0.87, 0.53, 0.64, step=2) < 0.25:
        problems.append("pause: the menu with its switched-on settings is not there")
    if problems:
        raise SystemExit("\n".join(problems))
    if len(sys.argv) > 2:
        os.makedirs(sys.argv[2], exist_ok=True)
        for shot, name in ((lose, "lose"), (win, "win"), (finished, "level_finished"), (pause, "pause")):
            write_png(shot, os.path.join(sys.argv[2], f"{name}.png"))
    print(f"won after a revive; {gems} gems in the file; lose, win, level-finished and pause screens as they should be")


if __name__ == "__main__":
    main()
