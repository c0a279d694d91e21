#!/usr/bin/env bash
# Where the resident memory of the game in a window under Xvfb goes (release
# build): starts the program on a case, lets it settle, and prints its
# resident memory by part, read from /proc/PID/smaps by wordsearch-memory-map.
# Cases:
#   game-pro   a Pro board of the game scene (the default)
#   gallery    the gallery page
#   challenge  the challenge's Pro board with its countdown running
# Usage: scripts/measure_memory.sh [CASE] [-- PROGRAM OPTIONS...]
#   e.g. scripts/measure_memory.sh game-pro -- --renderer software
set -euo pipefail

cd "$(dirname "$0")/.."
self="scripts/measure_memory.sh"
bin="build/release/bin/wordsearch"
map="build/release/bin/wordsearch-memory-map"

for file in "$bin" "$map"; do
  if [ ! -x "$file" ]; then
    echo "error: $file is missing; build it with: cmake --preset release && cmake --build --preset release" >&2
    exit 1
  fi
done
if ! command -v xvfb-run >/dev/null; then
  echo "error: xvfb-run is missing (scripts/deps.sh installs it)" >&2
  exit 1
fi

# Inside a virtual display: one run.
if [ "${1:-}" = --inside ]; then
  shift
  data="$(mktemp -d)"
  "$bin" --data-dir "$data" "$@" >/dev/null 2>&1 &
  pid=$!
  sleep 6  # the scene is built and its opening animations end
  "$map" "$pid" 15
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$data"
  exit 0
fi

name="${1:-game-pro}"
[ $# -gt 0 ] && shift
[ "${1:-}" = -- ] && shift
case "$name" in
  game-pro) options=(--mode theme --difficulty pro) ;;
  gallery) options=(--scene Gallery) ;;
  challenge) options=(--mode challenge --difficulty pro) ;;
  *)
    echo "error: unknown case $name (game-pro, gallery, challenge)" >&2
    exit 2
    ;;
esac
echo "$name ${options[*]} $*"
xvfb-run -a -s "-screen 0 1280x1280x24" "$self" --inside "${options[@]}" "$@"
