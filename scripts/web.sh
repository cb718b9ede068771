#!/usr/bin/env bash
# Builds the browser version into build/web/ (index.html, waveguard.js, waveguard.wasm,
# waveguard.data), prints what a visit downloads, and serves the folder on 127.0.0.1.
#   scripts/web.sh [--build-only] [--port N]
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) build_only=1 ;;
    --port) port="${2:?--port expects a number}"; shift ;;
    *) echo "web.sh: unknown option '$1' (--build-only, --port N)" >&2; exit 2 ;;
  esac
  shift
done

scripts/deps.sh
# Debian's emscripten runs its JavaScript tools with node, which must find Debian's
# node packages (acorn) even when node itself comes from elsewhere.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# The toolchain's library cache ships prebuilt and read-only; it never downloads.
export EM_FROZEN_CACHE=1

start=$SECONDS
cmake --preset web >/dev/null
cmake --build --preset web -j"$(nproc)"
page=build/web
total=0
for file in "$page"/*; do
  total=$((total + $(stat -c %s "$file")))
done
limit=$((10 * 1024 * 1024))
awk -v page="$page" -v seconds=$((SECONDS - start)) -v bytes="$total" -v files="$(ls "$page" | wc -l)" \
  'BEGIN { printf "web: built %s in %ds; a visit downloads %d bytes (%.2f MB) in %d files\n", page, seconds, bytes, bytes / 1048576, files }'
if [ "$total" -gt "$limit" ]; then
  echo "web: the page is over 10 MB" >&2
  exit 1
fi
[ "$build_only" -eq 1 ] && exit 0

echo "web: serving at http://127.0.0.1:$port/ (Ctrl-C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$page"
