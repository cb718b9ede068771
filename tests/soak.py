#!/usr/bin/env python3
"""Soak test: headless matches of every level of both chapters, each from a
fresh profile and from a fully upgraded one, under the sanitize build when it
is there (build/sanitize/waveguard) and the release build otherwise. After
each match it checks that

- no sanitizer reported anything and the game exited with status 0;
- the match ended (won or lost) before its game-time limit;
- the profile still parses (data.json with its 19 members, settings.json an
  object of integers and strings), nothing was set aside as damaged, and the
  coins of a match that ended are in the profile;

and then that the memory a long match holds at its end (one wave of an hour
with the fully upgraded hero, kills all along) stays within a small margin of
what the same match held a third of the way in (release build, peak resident
set of each run).

A match of either profile that reaches its game-time limit fails the run.

Short form, run by scripts/test.sh (about a minute):
    python3 tests/soak.py
Long form (three seeds, longer limits, a three-hour memory match):
    python3 tests/soak.py --long
Options: --game FILE (the executable to soak), --jobs N (matches at once).
"""

import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

INT_FIELDS = [
    "coins", "gems", "charter", "charter1UnlockedLevel", "charter2UnlockedLevel", "firstPlay", "playerLevel",
    "playerXP", "heroMaxHealthLevel", "heroRegenerateLevel", "heroSpeedLevel", "heroDefenceLevel",
    "heroMultiplyCoinCollectLevel", "heroMultiplyXpReceivedLevel", "weapHitForceLevel", "weapMultiplRotationLevel",
    "weapAttackSpeedLevel", "weapDamageLevel",
]
UPGRADES = [name for name in INT_FIELDS if name.startswith(("hero", "weap")) and name.endswith("Level")]
MAX_LEVELS = {name: 10 for name in UPGRADES}
MAX_LEVELS["heroSpeedLevel"] = 3  # the shop stops move speed at 3

SANITIZER_REPORT = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: \w+Sanitizer")
SANITIZER_ENV = {
    "ASAN_OPTIONS": "detect_leaks=1:abort_on_error=0:exitcode=23",
    "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
}


def upgraded_profile():
    profile = {name: 0 for name in INT_FIELDS}
    profile.update(MAX_LEVELS)
    profile.update({"firstPlay": 0, "playerLevel": 1, "regDate": "2024-01-01 00:00:00"})
    return profile


def run(command, env, wall_limit):
    """Runs a command to its end; returns (status, stdout, stderr, peak KB, hung)."""
    with tempfile.TemporaryFile("w+") as out, tempfile.TemporaryFile("w+") as err:
        process = subprocess.Popen(command, stdout=out, stderr=err, env=env)
        hung = []

        def kill():
            hung.append(True)
            process.kill()

        guard = threading.Timer(wall_limit, kill)
        guard.start()
        _, status, usage = os.wait4(process.pid, 0)
        guard.cancel()
        process.returncode = os.waitstatus_to_exitcode(status)
        out.seek(0)
        err.seek(0)
        return process.returncode, out.read(), err.read(), usage.ru_maxrss, bool(hung)


def check_profile(folder, report, problems):
    try:
        with open(os.path.join(folder, "data.json"), encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, ValueError) as error:
        problems.append("data.json does not parse: %s" % error)
        return
    names = list(data)
    if names != INT_FIELDS + ["regDate"]:
        problems.append("data.json members: %s" % names)
    for name in INT_FIELDS:
        if type(data.get(name)) is not int:
            problems.append("data.json %s is %r" % (name, data.get(name)))
    if report and report.get("result") in ("win", "lose") and data.get("coins", 0) < report.get("coins", 0):
        problems.append("the match's %d coins are not in the profile (%r)" % (report["coins"], data.get("coins")))
    try:
        with open(os.path.join(folder, "settings.json"), encoding="utf-8") as f:
            settings = json.load(f)
        if not isinstance(settings, dict) or not all(isinstance(v, (int, str)) for v in settings.values()):
            problems.append("settings.json is not an object of integers and strings")
    except (OSError, ValueError) as error:
        problems.append("settings.json does not parse: %s" % error)
    damaged = [name for name in os.listdir(folder) if ".damaged-" in name]
    if damaged:
        problems.append("files set aside as damaged: %s" % damaged)


def play(game, chapter, level, upgraded, seed, limit, wall_limit, env):
    """One match; returns (line, failed)."""
    what = "chapter %d level %d %s seed %d" % (chapter, level, "upgraded" if upgraded else "fresh", seed)
    folder = tempfile.mkdtemp(prefix="waveguard-soak-")
    try:
        if upgraded:
            with open(os.path.join(folder, "data.json"), "w") as f:
                json.dump(upgraded_profile(), f, indent=4)
        command = [game, "--headless", "--chapter", str(chapter), "--level", str(level), "--seed", str(seed),
                   "--max-seconds", str(limit), "--data-dir", folder]
        status, out, err, _, hung = run(command, env, wall_limit)
        problems = []
        report = None
        if hung:
            problems.append("did not end within %d s of wall time" % wall_limit)
        if SANITIZER_REPORT.search(err):
            problems.append("sanitizer report:\n" + err[-4000:])
        if status != 0 and not hung:
            problems.append("exit status %d; standard error:\n%s" % (status, err[-2000:]))
        try:
            report = json.loads(out.strip().splitlines()[-1]) if out.strip() else None
        except ValueError:
            problems.append("the report is not JSON: %r" % out[-500:])
        if report is None and not problems:
            problems.append("no report")
        if report is not None and report.get("saved") is not True:
            problems.append("progress was not saved")
        note = ""
        if report is not None and report.get("result") == "timeout":
            problems.append("the match did not end within %s s of game time" % limit)
        check_profile(folder, report, problems)
        if report is not None:
            line = "%s: %s after %.0f s, %d kills, waves won: %d%s" % (
                what, report.get("result"), report.get("game_seconds", 0), report.get("kills", 0),
                report.get("waves_won", 0), note)
        else:
            line = what + ": no report"
        if problems:
            line += "\n    FAIL: " + "\n    FAIL: ".join(problems)
        return line, bool(problems)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def long_match_content(folder, waves):
    """The shipped content with the forest's first level made of `waves` waves of an hour each."""
    content = os.path.join(folder, "content")
    shutil.copytree(os.path.join(ROOT, "content"), content)
    path = os.path.join(content, "chapters", "chapter1_forest.json")
    with open(path) as f:
        chapter = json.load(f)
    wave = dict(chapter["levelData"][0]["waveData"][0])
    wave.update({"duration": 3600, "maxEnemies": 12, "enemiesSpeedMultiplier": 1.6})
    chapter["levelData"][0]["waveData"] = [dict(wave) for _ in range(waves)]
    with open(path, "w") as f:
        json.dump(chapter, f, indent=2)
    return content


def check_memory(game, waves, margin, wall_limit):
    """Peak memory of the long match cut at a third of its length and at its end."""
    length = 3600 * waves - 100
    folder = tempfile.mkdtemp(prefix="waveguard-soak-memory-")
    try:
        env = dict(os.environ, WAVEGUARD_CONTENT_DIR=long_match_content(folder, waves))
        peaks = []
        for limit in (length // 3, length):
            data = os.path.join(folder, "data-%d" % limit)
            os.mkdir(data)
            with open(os.path.join(data, "data.json"), "w") as f:
                json.dump(upgraded_profile(), f, indent=4)
            status, out, err, peak, hung = run([game, "--headless", "--level", "1", "--seed", "3", "--max-seconds",
                                                str(limit), "--data-dir", data], env, wall_limit)
            if status != 0 or hung:
                return "memory match cut at %d s: status %d%s\n%s" % (limit, status, " (hung)" if hung else "",
                                                                         err[-2000:]), True
            report = json.loads(out.strip().splitlines()[-1])
            peaks.append((limit, peak, report.get("kills", 0)))
        (start_limit, start, start_kills), (end_limit, end, end_kills) = peaks
        ratio = end / start
        line = "memory of a long match: %d KB after %d s (%d kills), %d KB after %d s (%d kills): ratio %.3f" % (
            start, start_limit, start_kills, end, end_limit, end_kills, ratio)
        if ratio > 1.0 + margin:
            return line + "\n    FAIL: more than %d%% above its start" % round(margin * 100), True
        return line, False
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description="Soak test of headless matches.")
    parser.add_argument("--long", action="store_true", help="three seeds, longer limits, a longer memory match")
    parser.add_argument("--game", help="the executable to soak (default: the sanitize build, else the release one)")
    parser.add_argument("--jobs", type=int, default=max(1, min(8, (os.cpu_count() or 2) - 1)))
    options = parser.parse_args()

    release = os.path.join(ROOT, "build", "release", "waveguard")
    sanitize = os.path.join(ROOT, "build", "sanitize", "waveguard")
    game = options.game or (sanitize if os.access(sanitize, os.X_OK) else release)
    if not os.access(game, os.X_OK):
        print("soak: no executable at %s; build it first" % game)
        return 1
    seeds = [3, 11, 29] if options.long else [3]
    limit = 3000 if options.long else 900
    wall_limit = 3600 if options.long else 600
    print("soak: %s, %d matches at most %d s of game time each, %d at once" % (
        os.path.relpath(game, ROOT), 16 * len(seeds), limit, options.jobs))

    env = dict(os.environ, **SANITIZER_ENV)
    env.pop("WAVEGUARD_CONTENT_DIR", None)
    matches = [(chapter, level, upgraded, seed) for seed in seeds for chapter in (1, 2) for level in (1, 2, 3, 4)
               for upgraded in (False, True)]
    results = [None] * len(matches)
    lock = threading.Lock()
    queue = list(enumerate(matches))

    def worker():
        while True:
            with lock:
                if not queue:
                    return
                index, (chapter, level, upgraded, seed) = queue.pop(0)
            results[index] = play(game, chapter, level, upgraded, seed, limit, wall_limit, env)

    workers = [threading.Thread(target=worker) for _ in range(options.jobs)]
    for each in workers:
        each.start()
    memory_game = release if os.access(release, os.X_OK) else game
    memory = check_memory(memory_game, 3 if options.long else 1, 0.15, wall_limit)
    for each in workers:
        each.join()

    failed = 0
    for line, bad in results + [memory]:
        print(line)
        failed += bad
    print("soak: %s" % ("ok" if not failed else "%d failed" % failed))
    return 1 if failed else 0


if __name__ == "__main__":
    signal.signal(signal.SIGINT, signal.SIG_DFL)
    sys.exit(main())
