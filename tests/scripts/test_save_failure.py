"""A headless match whose progress cannot be saved says so: on standard error
without --log, with "saved": false in its JSON line and a non-zero exit
status; the file on disk keeps what it held.

Run by ctest as: python3 test_save_failure.py <test binaries folder> <waveguard executable>
"""

import json
import os
import resource
import signal
import subprocess
import sys
import tempfile

NOT_SAVED = 3  # the exit status of a run whose progress could not all be saved


def play(game, folder, limit_file_size=None):
    def limit():
        # As a full disk: no file of the game may grow past a few bytes.
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit_file_size, limit_file_size))

    return subprocess.run([game, "--headless", "--seed", "3", "--max-seconds", "90", "--data-dir", folder],
                          capture_output=True, text=True, preexec_fn=limit if limit_file_size else None)


def main():
    game = sys.argv[2]
    failures = []

    def check(condition, message):
        if not condition:
            failures.append(message)

    with tempfile.TemporaryDirectory() as parent:
        # A good folder: saved, status 0, nothing on standard error.
        good = play(game, os.path.join(parent, "good"))
        report = json.loads(good.stdout)
        check(good.returncode == 0 and report["saved"] is True and good.stderr == "",
              "a good folder: status %d, saved %r, stderr %r" % (good.returncode, report["saved"], good.stderr))
        check(report["coins"] > 0, "the match earns coins: %r" % report)

        # The data folder is a plain file.
        blocker = os.path.join(parent, "blocker")
        with open(blocker, "w") as f:
            f.write("x")
        run = play(game, blocker)
        report = json.loads(run.stdout)
        check(run.returncode == NOT_SAVED, "a plain file as the folder: status %d" % run.returncode)
        check(report["saved"] is False, "a plain file as the folder: saved %r" % report["saved"])
        check("progress could not be saved" in run.stderr and blocker + " is a file, not a folder" in run.stderr,
              "a plain file as the folder: standard error says what and where: %r" % run.stderr)
        with open(blocker) as f:
            check(f.read() == "x", "the plain file is left as it was")

        # A full disk under a profile that holds 50 coins.
        full = os.path.join(parent, "full")
        os.mkdir(full)
        profile = os.path.join(full, "data.json")
        with open(profile, "w") as f:
            json.dump({"coins": 50, "firstPlay": 0, "playerLevel": 1}, f)
        run = play(game, full, limit_file_size=64)
        report = json.loads(run.stdout)
        check(run.returncode == NOT_SAVED and report["saved"] is False,
              "a full disk: status %d, saved %r" % (run.returncode, report["saved"]))
        check("File too large" in run.stderr and "progress could not be saved" in run.stderr,
              "a full disk: standard error gives the reason: %r" % run.stderr)
        check(run.stderr.count("progress could not be saved") <= 2,
              "said once per file, not at every change: %r" % run.stderr)
        with open(profile) as f:
            check(json.load(f)["coins"] == 50, "a full disk leaves the profile as it was")

    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("progress that cannot be saved is reported: ok")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
