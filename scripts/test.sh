#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit and integration
# tests headless, end-to-end tests in a real window under a virtual display,
# the formatting check, the short soak of headless matches, the profile and
# content fuzzers, and the browser version in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh release

status=0
scripts/check_format.sh || status=$?

xvfb-run -a -s "-screen 0 1280x800x24" \
  ctest --test-dir build/release --output-on-failure -j"$(nproc)" || status=$?

python3 tests/soak.py || status=$?

# The browser build compiles while the fuzzers (one core each) run.
web_log="$(mktemp)"
trap 'rm -f "$web_log"' EXIT
scripts/web.sh --build-only >"$web_log" 2>&1 &
web_build=$!

if [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh || status=$?
fi

if wait "$web_build"; then
  tail -n 1 "$web_log"
  start=$SECONDS
  python3 tests/web/test_browser.py build/web build/release/waveguard || status=$?
  echo "web: the browser test took $((SECONDS - start))s"
else
  cat "$web_log"
  echo "web: the browser build failed"
  status=1
fi
exit $status
