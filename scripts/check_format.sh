#!/usr/bin/env bash
# Fails, naming the files, when a C++ file of the repository differs from what
# clang-format makes of it with the repository's .clang-format.
# `scripts/check_format.sh --fix` rewrites them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--fix" ]; then
  git ls-files -z '*.h' '*.cpp' | xargs -0 -r -P"$(nproc)" -n 16 clang-format -i
  exit 0
fi
bad=$(git ls-files -z '*.h' '*.cpp' | xargs -0 -r -P"$(nproc)" -n 1 \
  sh -c 'clang-format --dry-run --Werror "$0" >/dev/null 2>&1 || echo "  $0"' | sort)
if [ -n "$bad" ]; then
  echo "These files differ from .clang-format (scripts/check_format.sh --fix formats them):"
  echo "$bad"
  exit 1
fi
echo "Formatting: every C++ file as .clang-format has it."
