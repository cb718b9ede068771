#!/usr/bin/env bash
# Builds the profile-loading fuzzer with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build/fuzz and fuzzes from the seed corpus
# in fuzz/corpus. FUZZ_SECONDS (60 unless told) is the time of the whole
# step: a build that is needed comes out of it, but the fuzzer always gets at
# least FUZZ_MIN_SECONDS (30). Exits non-zero when the fuzzer finds a crash,
# a hang or a failed check.
set -euo pipefail
cd "$(dirname "$0")/.."

cxx="${FUZZ_CXX:-clang++}"
budget="${FUZZ_SECONDS:-60}"
least="${FUZZ_MIN_SECONDS:-30}"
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
