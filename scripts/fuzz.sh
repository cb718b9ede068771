#!/usr/bin/env bash
# Builds the profile-loading fuzzer with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build/fuzz and runs it for FUZZ_SECONDS
# (60 unless told) from the seed corpus in fuzz/corpus. Exits non-zero when
# the fuzzer finds a crash, a hang or a failed check.
set -euo pipefail
cd "$(dirname "$0")/.."

cxx="${FUZZ_CXX:-clang++}"
seconds="${FUZZ_SECONDS:-60}"
out=build/fuzz
mkdir -p "$out/corpus" "$out/artifacts"

"$cxx" -std=c++20 -O1 -g -I. -Wall -Wextra -Wpedantic \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  fuzz/profile_load_fuzzer.cpp game/profile/GameData.cpp game/profile/CultureNumber.cpp \
  -o "$out/profile_load_fuzzer"

# New inputs go to build/fuzz/corpus; the seeds in fuzz/corpus are only read.
"$out/profile_load_fuzzer" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -dict=fuzz/profile.dict -artifact_prefix="$out/artifacts/" \
  "$out/corpus" fuzz/corpus
