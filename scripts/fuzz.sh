#!/usr/bin/env bash
# Builds the fuzzers with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build/fuzz and fuzzes each from its seed
# corpus: the profile loader from fuzz/corpus, the replay loader from
# fuzz/replay_corpus. FUZZ_SECONDS (30 unless told) is the profile's time and
# REPLAY_FUZZ_SECONDS (25) the replay's, each with its build: a build that is
# needed comes out of it, but each fuzzer always gets at least
# FUZZ_MIN_SECONDS (15). Exits non-zero when a fuzzer finds a crash, a hang or
# a failed check.
set -euo pipefail
cd "$(dirname "$0")/.."

cxx="${FUZZ_CXX:-clang++}"
budget="${FUZZ_SECONDS:-30}"
least="${FUZZ_MIN_SECONDS:-15}"
out=build/fuzz
binary="$out/profile_load_fuzzer"
sources=(fuzz/profile_load_fuzzer.cpp game/profile/GameData.cpp game/profile/CultureNumber.cpp)
mkdir -p "$out/corpus" "$out/artifacts"

start=$SECONDS
# Rebuild only when the fuzzer, the code it loads or this script changed.
if [ ! -x "$binary" ] || [ -n "$(find "${sources[@]}" game/profile/GameData.h \
     game/profile/CultureNumber.h scripts/fuzz.sh -newer "$binary" 2>/dev/null)" ]; then
  "$cxx" -std=c++20 -O1 -g -I. -Wall -Wextra -Wpedantic \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    "${sources[@]}" -o "$binary.new"
  mv "$binary.new" "$binary"
fi
seconds=$((budget - (SECONDS - start)))
if [ "$seconds" -lt "$least" ]; then seconds=$least; fi

# New inputs go to build/fuzz/corpus; the seeds in fuzz/corpus are only read.
"$binary" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -dict=fuzz/profile.dict -artifact_prefix="$out/artifacts/" \
  "$out/corpus" fuzz/corpus

# The replay loader: whole replay files, and any input that begins like one
# with a checksum that fits it.
replay_budget="${REPLAY_FUZZ_SECONDS:-25}"
replay_binary="$out/replay_load_fuzzer"
replay_sources=(fuzz/replay_load_fuzzer.cpp game/replay/ReplayFile.cpp)
mkdir -p "$out/replay_corpus" "$out/replay_artifacts"
start=$SECONDS
if [ ! -x "$replay_binary" ] || [ -n "$(find "${replay_sources[@]}" game/replay/ReplayFile.h \
     engine/core/StateHash.h scripts/fuzz.sh -newer "$replay_binary" 2>/dev/null)" ]; then
  "$cxx" -std=c++20 -O1 -g -I. -Wall -Wextra -Wpedantic \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    "${replay_sources[@]}" -o "$replay_binary.new"
  mv "$replay_binary.new" "$replay_binary"
fi
seconds=$((replay_budget - (SECONDS - start)))
if [ "$seconds" -lt "$least" ]; then seconds=$least; fi
"$replay_binary" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -dict=fuzz/replay.dict -artifact_prefix="$out/replay_artifacts/" \
  "$out/replay_corpus" fuzz/replay_corpus
