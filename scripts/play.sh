#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. On a host without a
# display the game plays its autoplay demo headless and prints the result.
# With --web, builds the browser version and serves it on 127.0.0.1 (scripts/web.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--web" ]; then
  shift
  exec scripts/web.sh "$@"
fi
scripts/deps.sh
scripts/build.sh release
exec build/release/waveguard "$@"
