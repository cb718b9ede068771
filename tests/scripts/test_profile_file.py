"""The profile file of a fresh install, read with Python's own json module.

The fresh install is made twice: by the game itself (waveguard --headless
--data-dir) and by the test tool that does only the profile's start-up.

Run by ctest as: python3 test_profile_file.py <test binaries folder> <waveguard executable>
"""

import datetime
import json
import os
import re
import subprocess
import sys
import tempfile

EXPECTED = [
    ("coins", 0), ("gems", 0), ("charter", 0), ("charter1UnlockedLevel", 0), ("charter2UnlockedLevel", 0),
    ("firstPlay", 1), ("playerLevel", 1), ("playerXP", 0), ("heroMaxHealthLevel", 0),
    ("heroRegenerateLevel", 0), ("heroSpeedLevel", 0), ("heroDefenceLevel", 0),
    ("heroMultiplyCoinCollectLevel", 0), ("heroMultiplyXpReceivedLevel", 0), ("weapHitForceLevel", 0),
    ("weapMultiplRotationLevel", 0), ("weapAttackSpeedLevel", 0), ("weapDamageLevel", 0),
]


def utc_now():
    return datetime.datetime.now(datetime.timezone.utc).replace(tzinfo=None, microsecond=0)


def check_fresh_install(who, command, failures):
    def check(condition, message):
        if not condition:
            failures.append("%s: %s" % (who, message))

    with tempfile.TemporaryDirectory() as parent:
        # A folder that does not exist yet, as on a first start.
        folder = os.path.join(parent, "waveguard")
        before = utc_now()
        # A zone far from UTC shows whether the date is written in UTC.
        env = dict(os.environ, TZ="XYZ-9")
        subprocess.run(command(folder), check=True, env=env)
        after = utc_now()

        with open(os.path.join(folder, "data.json"), "rb") as f:
            raw = f.read()
        text = raw.decode("utf-8")  # must be UTF-8
        members = json.loads(text, object_pairs_hook=list)

        names = [name for name, _ in members]
        check(names == [name for name, _ in EXPECTED] + ["regDate"],
              "members and their order: %s" % names)
        values = dict(members)
        for name, value in EXPECTED:
            got = values.get(name)
            check(type(got) is int and got == value, "%s is %r, expected the integer %d" % (name, got, value))

        reg_date = values.get("regDate")
        check(isinstance(reg_date, str) and re.fullmatch(r"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d", reg_date or "")
              is not None, "regDate %r is not yyyy-MM-dd HH:mm:ss" % reg_date)
        if isinstance(reg_date, str) and re.fullmatch(r"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d", reg_date):
            stamp = datetime.datetime.strptime(reg_date, "%Y-%m-%d %H:%M:%S")
            check(before <= stamp <= after, "regDate %s is not the UTC time of the install (%s to %s)"
                  % (reg_date, before, after))

        # Indented, one member per line.
        lines = text.splitlines()
        check(len(lines) == 21 and lines[0] == "{" and lines[-1] == "}", "not one member per line:\n" + text)
        for line in lines[1:-1]:
            check(re.fullmatch(r'    "[A-Za-z0-9]+": .+', line) is not None, "line not indented: %r" % line)

        with open(os.path.join(folder, "settings.json"), encoding="utf-8") as f:
            settings = json.load(f)
        for key, value in [("energy", 50), ("soundOn", 1), ("coins", 0), ("firstPlay", 1),
                           ("charter1ChosenLevel", 0), ("charter2ChosenLevel", 0)]:
            check(settings.get(key) == value, "stored setting %s is %r, expected %r" % (key, settings.get(key), value))
        check(settings.get("regDate") == reg_date, "stored regDate %r differs from the file's" % settings.get("regDate"))


def check_data_folder(game, failures):
    """Without --data-dir the profile goes to $XDG_DATA_HOME/waveguard, else ~/.local/share/waveguard."""
    with tempfile.TemporaryDirectory() as home:
        env = {k: v for k, v in os.environ.items() if k != "XDG_DATA_HOME"}
        env["HOME"] = home
        subprocess.run([game, "--headless", "--frames", "1"], check=True, env=env)
        if not os.path.isfile(os.path.join(home, ".local", "share", "waveguard", "data.json")):
            failures.append("without XDG_DATA_HOME the profile is not in ~/.local/share/waveguard")

        xdg = os.path.join(home, "xdg")
        env["XDG_DATA_HOME"] = xdg
        subprocess.run([game, "--headless", "--frames", "1"], check=True, env=env)
        if not os.path.isfile(os.path.join(xdg, "waveguard", "data.json")):
            failures.append("the profile is not in $XDG_DATA_HOME/waveguard")


def main():
    tools, game = sys.argv[1], sys.argv[2]
    failures = []
    check_data_folder(game, failures)
    check_fresh_install("waveguard", lambda folder: [game, "--headless", "--frames", "1", "--data-dir", folder],
                        failures)
    check_fresh_install("profile_fresh_install",
                        lambda folder: [os.path.join(tools, "profile_fresh_install"), folder], failures)
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("profile file of a fresh install: ok")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
