#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer,
# UndefinedBehaviorSanitizer) in build/fuzz and fuzzes each a short while:
#   profile  loading data.json, from the seeds in fuzz/corpus;
#   content  loading a whole content folder, from the shipped content/;
#   replay   loading a replay file, from the seeds in fuzz/replay_corpus.
# `scripts/fuzz.sh profile` (or content, or replay) runs one; no argument
# runs them all, in about a minute together. FUZZ_SECONDS (25 unless told)
# is the time of the profile's step, CONTENT_FUZZ_SECONDS (20) of the
# content's and REPLAY_FUZZ_SECONDS (15) of the replay's: a build that is
# needed comes out of it, but each fuzzer always gets at least
# FUZZ_MIN_SECONDS (10). Exits non-zero when a fuzzer finds a crash, a hang
# or a failed check.
set -euo pipefail
cd "$(dirname "$0")/.."

cxx="${FUZZ_CXX:-clang++}"
least="${FUZZ_MIN_SECONDS:-10}"
out=build/fuzz
flags=(-std=c++20 -O1 -g -I. -Wall -Wextra -Wpedantic -DGLM_FORCE_XYZW_ONLY "-DWAVEGUARD_SOURCE_DIR=\"$PWD\""
       -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)

# The sources a fuzzer needs: its own file and, for every project header it
# includes (directly or not), the .cpp of the same name and the parts a class is
# split into (PlayerMoveControllerVitals.cpp). Found from the
# includes, so moved or added files need no list kept here. With a second
# argument, also every unit that registers itself (a weapon kind, a skill, a
# sound, a picture): nothing includes those, yet content names them.
sources_of() {
  python3 - "$@" <<'PY'
import os, re, sys
todo, seen, sources = [sys.argv[1]], set(), []
if len(sys.argv) > 2:
    registration = re.compile(r'^\[\[maybe_unused\]\] const [\w:]+ k\w+ = [\w:]+::Add\(', re.M)
    for folder in ("engine", "game"):
        for root, _, files in os.walk(folder):
            for name in sorted(files):
                path = os.path.join(root, name)
                if name.endswith(".cpp") and registration.search(open(path, encoding="utf-8").read()):
                    todo.append(path)
while todo:
    path = todo.pop()
    if path in seen or not os.path.isfile(path):
        continue
    seen.add(path)
    if path.endswith(".cpp"):
        sources.append(path)
    with open(path, encoding="utf-8") as f:
        for header in re.findall(r'^#include "([^"]+)"', f.read(), re.M):
            todo.append(header)
            if header.endswith(".h"):
                # Name.cpp, and the parts a large class is split into (NameVitals.cpp).
                folder, stem = os.path.split(header[:-2])
                if os.path.isdir(folder):
                    todo += [os.path.join(folder, f) for f in sorted(os.listdir(folder))
                             if f.endswith(".cpp") and (f == stem + ".cpp" or re.fullmatch(re.escape(stem) + r"[A-Z]\w*\.cpp", f))]
print("\n".join(sorted(sources)))
PY
}

# build NAME [registrations]: compiles fuzz/NAME.cpp and what it needs into build/fuzz/NAME,
# each object only when its source, any header or this script is newer.
build() {
  local name="$1" binary="$out/$1" source object newest pids=() objects=() failed=0
  local -a sources
  mapfile -t sources < <(sources_of "fuzz/$name.cpp" ${2:+"$2"})
  mkdir -p "$out/obj"
  newest="$(find engine game fuzz scripts/fuzz.sh \( -name '*.h' -o -name fuzz.sh \) -printf '%T@ %p\n' |
            sort -n | tail -1 | cut -d' ' -f2-)"
  for source in "${sources[@]}"; do
    object="$out/obj/${source//\//_}.o"
    objects+=("$object")
    if [ ! -f "$object" ] || [ "$source" -nt "$object" ] || [ "$newest" -nt "$object" ]; then
      ("$cxx" "${flags[@]}" -c "$source" -o "$object.new" && mv "$object.new" "$object") &
      pids+=($!)
    fi
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  [ "$failed" -eq 0 ] || return 1
  if [ ! -x "$binary" ] || [ -n "$(find "${objects[@]}" -newer "$binary" 2>/dev/null)" ]; then
    "$cxx" -fsanitize=fuzzer,address,undefined "${objects[@]}" -o "$binary.new"
    mv "$binary.new" "$binary"
  fi
}

# fuzz NAME BUDGET SEEDS [libFuzzer options]: builds, then fuzzes for what is
# left of BUDGET (at least FUZZ_MIN_SECONDS). New inputs go to
# build/fuzz/NAME-corpus, crashes to build/fuzz/NAME-artifacts; the seeds are
# only read.
fuzz() {
  local name="$1" budget="$2" seeds="$3"
  shift 3
  local start=$SECONDS
  mkdir -p "$out/$name-corpus" "$out/$name-artifacts"
  local registrations=""
  # Content names weapon kinds, skills, sounds and pictures, so its loader needs them all.
  if [ "$name" = content_load_fuzzer ]; then registrations=with-registrations; fi
  build "$name" $registrations || return 1
  local seconds=$((budget - (SECONDS - start)))
  if [ "$seconds" -lt "$least" ]; then seconds=$least; fi
  "$out/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/$name-artifacts/" "$@" "$out/$name-corpus" "$seeds"
}

# The shipped content packed into one input, in the form the content fuzzer
# reads, so the seed follows every change of the content.
pack_content() {
  local seeds="$out/content-seeds"
  rm -rf "$seeds"
  mkdir -p "$seeds"
  (cd content && find . -name '*.json' | sed 's|^\./||' | sort | while read -r file; do
     printf '=== %s\n' "$file"
     cat "$file"
     printf '\n'
   done) >"$seeds/shipped"
  echo "$seeds"
}

targets=("${@:-profile content replay}")
status=0
for target in ${targets[*]}; do
  case "$target" in
    profile) fuzz profile_load_fuzzer "${FUZZ_SECONDS:-25}" fuzz/corpus -dict=fuzz/profile.dict || status=$? ;;
    content) # Each input is unpacked into a folder: memory is faster than a disk.
             if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
             fuzz content_load_fuzzer "${CONTENT_FUZZ_SECONDS:-20}" "$(pack_content)" -dict=fuzz/content.dict \
               -max_len=65536 || status=$? ;;
    # Whole replay files, and any input that begins like one with a checksum that fits it.
    replay) fuzz replay_load_fuzzer "${REPLAY_FUZZ_SECONDS:-15}" fuzz/replay_corpus -dict=fuzz/replay.dict || status=$? ;;
    *) echo "fuzz.sh: unknown target '$target' (profile, content or replay)" >&2; exit 2 ;;
  esac
done
exit $status
