#!/usr/bin/env bash
# Builds the release preset and starts the game in a window.
#
#   scripts/play.sh [wordsearch options]      play (e.g. --scene Gallery)
#   scripts/play.sh --xvfb-screenshot FILE [wordsearch options]
#                                             no display: start the game under a
#                                             virtual display and save one screenshot
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh

cmake --preset release >/dev/null
# Only the game and its content: the tests and benchmarks are not needed to play.
cmake --build --preset release -j "$(nproc)" --target wordsearch ws_content
game=build/release/bin/wordsearch

if [ "${1:-}" = "--xvfb-screenshot" ]; then
  if [ $# -lt 2 ]; then
    echo "usage: scripts/play.sh --xvfb-screenshot FILE [wordsearch options]" >&2
    exit 2
  fi
  shot=$(realpath -m "$2")
  shift 2
  script=$(mktemp)
  trap 'rm -f "$script"' EXIT
  printf 'wait 1\nscreenshot %s\nquit\n' "$shot" > "$script"
  xvfb-run -a -s "-screen 0 1280x1280x24" "$game" "$@" --script "$script"
  echo "Screenshot written to $shot"
  exit 0
fi

headless=no
for arg in "$@"; do
  [ "$arg" = "--headless" ] && headless=yes
done
if [ "$headless" = no ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Start it from a desktop session, or look at it under a virtual display:" >&2
  echo "  scripts/play.sh --xvfb-screenshot shot.png [--scene Gallery]" >&2
  exit 1
fi
exec "$game" "$@"
