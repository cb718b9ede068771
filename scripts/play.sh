#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. On a host without a
# display the game plays its autoplay demo headless and prints the result.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh release
exec build/release/waveguard "$@"
