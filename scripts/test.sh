#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit and integration
# tests headless, end-to-end tests in a real window under a virtual display,
# the formatting check, the short soak of headless matches, and the profile and
# content fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh release

status=0
scripts/check_format.sh || status=$?

xvfb-run -a -s "-screen 0 1280x800x24" \
  ctest --test-dir build/release --output-on-failure -j"$(nproc)" || status=$?

python3 tests/soak.py || status=$?

if [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh || status=$?
fi
exit $status
