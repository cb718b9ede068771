#!/usr/bin/env bash
# A match in the real window, played with a finger dragged over the stick and taps on the
# pause and resume buttons, is recorded; played back headless, every checkpoint matches
# and its closing line is the one the window printed. The same replay with one stick
# reading changed differs first at the checkpoint after that reading; damaged files are
# refused with a message; the window plays the replay too, through its speed bar; and a match of
# another hero with given weapons plays back the same on a player who has since chosen hero 0.
set -euo pipefail
exe="$1"
tools="$(dirname "$exe")/tests"
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# Straight into the battle (--chapter 1). 540x960: the stick takes a drag anywhere; the pause button is at the top right and the
# pause screen's resume button at its bottom right.
"$exe" --mute --chapter 1 --seed 5 --data-dir "$out/data" --frames 900 \
  --drag 270,700:380,560@120-260 --click 503,33@300 --click 377,687@340 \
  --drag 300,650:150,800@380-560 --drag 200,700:330,640@600-860 >"$out/window.txt"
recorded="$(grep '^{' "$out/window.txt" | tail -n 1)"
replays=("$out"/data/replays/match-*.wgr)
[ "${#replays[@]}" -eq 1 ] || { echo "expected one kept replay, found ${#replays[@]}"; exit 1; }
replay="${replays[0]}"
"$tools/replay_info" "$replay" >"$out/info.json"

"$exe" --headless --replay "$replay" >"$out/played.txt" 2>"$out/played.err"
python3 - "$out/info.json" "$out/played.txt" "$recorded" <<'PY'
import json, sys
info = json.loads(open(sys.argv[1]).read())
lines = open(sys.argv[2]).read().splitlines()
recorded = sys.argv[3]
assert info["ending"] == "finished" and info["report"] == recorded, (info, recorded)
assert info["checkpoints"] >= 3 and info["moving_readings"] > 200, info
presses = [(p["press"], p["moment"]) for p in info["presses"]]
assert presses == [("Canvas/GameBlock/PauseButton", "input"), ("Canvas/PauseScreen/Resume", "input")], presses
outcome = json.loads(lines[0])
assert outcome["all_matched"] and outcome["first_difference"] is None, outcome
assert outcome["checkpoints"] == outcome["matched"] == info["checkpoints"], outcome
assert lines[1] == recorded, (lines[1], recorded)
PY

# One input sample changed: the checkpoints before it match, the first after it differs.
edited_tick="$("$tools/replay_edit" "$replay" "$out/edited.wgr" 400)"
status=0
"$exe" --headless --replay "$out/edited.wgr" >"$out/edited.txt" 2>/dev/null || status=$?
[ "$status" -eq 4 ] || { echo "an edited replay exits with $status, not 4"; exit 1; }
python3 - "$out/edited.txt" "$edited_tick" <<'PY'
import json, sys
outcome = json.loads(open(sys.argv[1]).read().splitlines()[0])
tick = int(sys.argv[2])
first = outcome["first_difference"]
assert first is not None, outcome
assert tick <= first["tick"] < tick + 250 + 1, (tick, first)
assert "hero" in first["differing"], first
assert outcome["matched"] == tick // 250 + 1, outcome
PY

# Refusals: a file cut short, one that is not a replay, another version.
head -c 200 "$replay" >"$out/cut.wgr"
printf 'not a replay at all' >"$out/garbage.wgr"
python3 -c "import sys; b = bytearray(open(sys.argv[1], 'rb').read()); b[8] = 9; open(sys.argv[2], 'wb').write(b)" \
  "$replay" "$out/version.wgr"
for case in "cut.wgr:cut short" "garbage.wgr:not a replay file" "version.wgr:format version 9"; do
  file="${case%%:*}"
  says="${case#*:}"
  status=0
  "$exe" --headless --replay "$out/$file" >/dev/null 2>"$out/refused.err" || status=$?
  [ "$status" -eq 1 ] || { echo "$file: exit $status, not 1"; exit 1; }
  grep -q "$says" "$out/refused.err" || { echo "$file: no '$says' in: $(cat "$out/refused.err")"; exit 1; }
done

# The window plays it too: a tap on 4x (the bar's last button) runs it to its end within
# the frames given, and the bar then says how it went.
"$exe" --mute --replay "$replay" --frames 400 --click 500,38@5 --screenshot "$out/viewer.ppm" >"$out/viewer.txt"
python3 - "$out/viewer.txt" <<'PY'
import json, sys
outcome = json.loads(open(sys.argv[1]).read().splitlines()[0])
assert outcome["all_matched"], outcome
PY
# The bar's strip across the top, its summary in green.
python3 "$here/ppm_check.py" "$out/viewer.ppm" 540 960 0.02,0.075=120F24

# Another hero (the profile's choice) with the arsenal's weapons given: the replay carries both, and
# plays back the same on a player who has since chosen hero 0 and gives no weapons.
mkdir -p "$out/hero"
printf '{"hero": 3, "hero3": 1, "firstPlay": 0}\n' >"$out/hero/settings.json"
"$exe" --mute --chapter 2 --seed 8 --data-dir "$out/hero" --frames 760 --weapons blades:2,arrows,chakram,aura \
  --drag 270,700:150,560@60-400 --key space@700 >"$out/hero.txt"
hero_recorded="$(grep '^{' "$out/hero.txt" | tail -n 1)"
hero_replays=("$out"/hero/replays/match-*.wgr)
printf '{"hero": 0, "firstPlay": 0}\n' >"$out/hero/settings.json"
"$exe" --headless --data-dir "$out/hero" --replay "${hero_replays[0]}" >"$out/hero_played.txt"
python3 - "$out/hero_played.txt" "$hero_recorded" <<'PY'
import json, sys
lines = open(sys.argv[1]).read().splitlines()
outcome = json.loads(lines[0])
assert outcome["all_matched"] and outcome["checkpoints"] >= 2, outcome
assert lines[1] == sys.argv[2], (lines[1], sys.argv[2])
assert json.loads(lines[1])["skills_used"] >= 1, lines[1]
PY
