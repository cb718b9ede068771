#!/usr/bin/env bash
# The progression in the real window: an upgrade bought, a hero bought and selected, the
# level map, and the match that plays him. The pictures go to docs/screens/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
python3 "$here/progression_flow.py" "$1"
