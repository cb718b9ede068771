"""The designers' simulator (waveguard --simulate) as a designer runs it.

- Each simulated match is the match that `waveguard --headless` plays with the same
  seed, chapter, level and profile (a data folder written by hand, as a player's
  would hold it).
- Matches played side by side do not touch one another: two profiles that differ
  only in their name play the same matches, and one process at a time gives the
  same table and JSON as several.
- A faulty profile description is refused (status 2) with a message naming its
  member, before any match is played.
- Progress goes to standard error only when it is a terminal.

Run by ctest as: python3 test_simulate.py <test binaries folder> <waveguard executable>
"""

import json
import os
import pty
import subprocess
import sys
import tempfile

WAVEGUARD = sys.argv[2]

# A new player's profile file, as the game writes it, with upgrade levels on top.
NEW_PROFILE = {
    "coins": 0, "gems": 0, "charter": 0, "charter1UnlockedLevel": 0, "charter2UnlockedLevel": 0,
    "firstPlay": 1, "playerLevel": 1, "playerXP": 0, "heroMaxHealthLevel": 0, "heroRegenerateLevel": 0,
    "heroSpeedLevel": 0, "heroDefenceLevel": 0, "heroMultiplyCoinCollectLevel": 0,
    "heroMultiplyXpReceivedLevel": 0, "weapHitForceLevel": 0, "weapMultiplRotationLevel": 0,
    "weapAttackSpeedLevel": 0, "weapDamageLevel": 0, "regDate": "2024-05-01 10:00:00",
}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def simulate(*args, stderr=subprocess.PIPE):
    return subprocess.run([WAVEGUARD, "--simulate", *args], stdout=subprocess.PIPE, stderr=stderr, text=True,
                          timeout=300)


def simulate_json(*args):
    run = simulate(*args, "--json", "-")
    check(run.returncode == 0, "simulate %s: status %d, %s" % (" ".join(args), run.returncode, run.stderr))
    return json.loads(run.stdout) if run.returncode == 0 else {"cells": []}


def headless_lines(runs):
    """The lines of `waveguard --headless` for (seed, chapter, level, profile file, hero) each, played at once."""
    with tempfile.TemporaryDirectory() as parent:
        started = []
        for i, (seed, chapter, level, profile_file, hero) in enumerate(runs):
            folder = os.path.join(parent, str(i))
            os.mkdir(folder)
            if profile_file is not None:
                with open(os.path.join(folder, "data.json"), "w") as f:
                    json.dump(profile_file, f)
            if hero is not None:
                # As the hero shop keeps a chosen hero.
                with open(os.path.join(folder, "settings.json"), "w") as f:
                    json.dump({"hero": hero, "hero%d" % hero: 1}, f)
            started.append(subprocess.Popen([WAVEGUARD, "--headless", "--data-dir", folder, "--seed", str(seed),
                                             "--chapter", str(chapter), "--level", str(level)],
                                            stdout=subprocess.PIPE, text=True))
        lines = []
        for process in started:
            out, _ = process.communicate(timeout=300)
            lines.append(json.loads(out))
        return lines


def identical_to_headless_runs():
    upgraded = {"heroMaxHealthLevel": 5, "weapDamageLevel": 2, "gems": 30}
    document = simulate_json("--chapters", "1", "--levels", "1", "--seeds", "2", "--first-seed", "11",
                             "--profile", "{}", "--profile", json.dumps(dict(upgraded, hero=1)))
    cells = document["cells"]
    check(len(cells) == 2, "two cells, got %d" % len(cells))
    simulated, wanted = [], []
    for cell in cells:
        fresh = cell["profile"] == "fresh"
        for run in cell["runs"]:
            simulated.append((cell["profile"], run))
            wanted.append((run["seed"], 1, 1, None if fresh else dict(NEW_PROFILE, **upgraded),
                           None if fresh else 1))
    for (profile, run), expected in zip(simulated, headless_lines(wanted)):
        check(run["line"] == expected, "%s seed %d: simulated %s, headless %s"
              % (profile, run["seed"], run["line"], expected))
    check(all(run["line"]["result"] in ("win", "lose") for _, run in simulated), "matches played to their end")
    # The upgrades and the hero made a difference the comparison could see.
    if len(cells) == 2:
        hashes = [{run["line"]["state_hash"] for run in cell["runs"]} for cell in cells]
        check(not hashes[0] & hashes[1], "the upgraded hero 1 played the fresh hero's matches")


def matches_side_by_side_stay_apart():
    # Short matches (a limit of 30 s of game time) are enough to tell one apart from another.
    args = ["--chapters", "1,2", "--levels", "1", "--seeds", "2", "--first-seed", "3", "--max-seconds", "30",
            "--profile", '{"name": "a", "weapAttackSpeedLevel": 3}', "--profile",
            '{"name": "b", "weapAttackSpeedLevel": 3}']
    with tempfile.TemporaryDirectory() as folder:
        runs, documents = [], []
        for jobs in ("1", "4"):
            path = os.path.join(folder, "table-%s.json" % jobs)
            runs.append(simulate(*args, "--jobs", jobs, "--json", path))
            check(runs[-1].returncode == 0, "--jobs %s: status %d" % (jobs, runs[-1].returncode))
            with open(path) as f:
                documents.append(json.load(f))
    check(documents[0] == documents[1], "one process at a time and four at once give different JSON")
    check(runs[0].stdout == runs[1].stdout and "win rate" in runs[0].stdout,
          "the tables of one and four processes differ:\n%s\n%s" % (runs[0].stdout, runs[1].stdout))
    check(all(run.stderr == "" for run in runs), "standard error, not a terminal, got %r" % runs[0].stderr)
    by_profile = {}
    for cell in documents[1]["cells"]:
        check(cell["matches"] == 2 and not cell["crashes"], "cell %s: %s" % (cell["profile"], cell))
        by_profile.setdefault(cell["profile"], []).append(cell["runs"])
    check(by_profile.get("a") == by_profile.get("b"), "profiles a and b, alike but for the name, played apart")
    # --json - prints what --json FILE holds, instead of the table.
    check(simulate_json(*args, "--jobs", "2") == documents[1], "--json - differs from --json FILE")


def faulty_descriptions_are_refused():
    cases = [
        ('{"heroMaxHealthLevel": -1}', "heroMaxHealthLevel expects a whole number of levels"),
        ('{"heroMaxHealthLevl": 3}', "heroMaxHealthLevl is not a member of a profile description"),
        ('{"hero": 7}', "hero expects a hero id from 0 to 3, got 7"),
        ('{"weapDamageLevel": "2"}', 'weapDamageLevel expects a whole number of levels from 0 to 1000, got "2"'),
        ('{"gems": 2.5}', "gems expects a whole number"),
        ('{"heroSpeedLevel": 1', "not valid JSON"),
    ]
    for description, said in cases:
        run = simulate("--seeds", "1", "--profile", description)
        check(run.returncode == 2, "%s: status %d" % (description, run.returncode))
        check(said in run.stderr, "%s: the message %r does not say %r" % (description, run.stderr, said))
        check(run.stdout == "", "%s: a table was printed" % description)


def progress_only_on_a_terminal():
    leader, follower = pty.openpty()
    try:
        run = subprocess.run([WAVEGUARD, "--simulate", "--chapters", "1", "--levels", "1", "--seeds", "2"],
                             stdout=subprocess.PIPE, stderr=follower, text=True, timeout=300)
        os.close(follower)
        follower = None
        said = b""
        while True:
            try:
                chunk = os.read(leader, 4096)
            except OSError:
                break
            if not chunk:
                break
            said += chunk
    finally:
        if follower is not None:
            os.close(follower)
        os.close(leader)
    check(run.returncode == 0, "status %d" % run.returncode)
    check(b"2 of 2 matches played" in said, "no progress on the terminal: %r" % said)
    check("simulating" not in run.stdout, "progress in the table")


identical_to_headless_runs()
matches_side_by_side_stay_apart()
faulty_descriptions_are_refused()
progress_only_on_a_terminal()

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
