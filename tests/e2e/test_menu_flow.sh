#!/usr/bin/env bash
# The menu loop in the real window: first play into a battle and back to the upgrade
# pointer, the daily reward, a start that costs 10 energy, the no-energy panel, and the
# menu upright and in landscape. The pictures go to docs/screens/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
python3 "$here/menu_flow.py" "$1"
