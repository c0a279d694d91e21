#!/usr/bin/env bash
# What the game costs while it runs in a window under Xvfb (release build):
# the CPU time the process used over a stretch of seconds, as a share of one
# core, and its resident memory at the end, for these cases:
#   home       the home screen, nothing touched
#   theme-map  the theme map, nothing touched (its glow breathes, then rests)
#   gallery    the gallery page, nothing touched
#   game-pro   a Pro board of the game scene, nothing touched
#   challenge  the challenge's Pro board with its countdown running
#   drag       the Pro board while the mouse drags over the grid all along
# CPU time is the process's own (user + system, from /proc), not wall time,
# so a loaded machine slows the run but does not inflate the figure much.
# Usage: scripts/measure_rest.sh [SECONDS] [REPEATS] [-- PROGRAM OPTIONS...]
#   (10 and 3 by default), e.g. scripts/measure_rest.sh 10 1 -- --renderer gpu
set -euo pipefail

cd "$(dirname "$0")/.."
self="scripts/measure_rest.sh"
bin="build/release/bin/wordsearch"

if [ ! -x "$bin" ]; then
  echo "error: $bin is missing; build it with: cmake --preset release && cmake --build --preset release" >&2
  exit 1
fi
for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "error: $tool is missing (scripts/deps.sh installs it)" >&2
    exit 1
  fi
done

# One case inside its own virtual display: starts the game, lets it settle,
# then reads its CPU ticks before and after the stretch.
run_case() {
  local name="$1" seconds="$2"
  shift 2
  local data
  data="$(mktemp -d)"
  "$bin" --data-dir "$data" "$@" >/dev/null 2>&1 &
  local pid=$!
  local wid=""
  for _ in $(seq 50); do
    wid="$(xdotool search --name "Word Search" 2>/dev/null | head -n 1 || true)"
    [ -n "$wid" ] && break
    sleep 0.1
  done
  sleep 7  # the scene's opening animations and the theme map's glow end
  local hz ticks0 ticks1 start end
  hz="$(getconf CLK_TCK)"
  ticks0="$(awk '{print $14 + $15}' "/proc/$pid/stat")"
  start="$(date +%s.%N)"
  if [ "$name" = drag ] && [ -n "$wid" ]; then
    # Back and forth along a row of the grid, a move every 16 ms.
    xdotool mousemove --window "$wid" 60 420 mousedown 1
    local until x
    until="$(echo "$start + $seconds" | bc)"
    x=60
    while [ "$(echo "$(date +%s.%N) < $until" | bc)" = 1 ]; do
      x=$(( x >= 390 ? 60 : x + 6 ))
      xdotool mousemove --window "$wid" "$x" 420
      sleep 0.016
    done
    xdotool mouseup 1
  else
    sleep "$seconds"
  fi
  ticks1="$(awk '{print $14 + $15}' "/proc/$pid/stat")"
  end="$(date +%s.%N)"
  local rss
  rss="$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$data"
  echo "$name $(echo "scale=2; 100 * ($ticks1 - $ticks0) / $hz / ($end - $start)" | bc) $((rss / 1024))"
}
# Inside a virtual display: one case.
if [ "${1:-}" = --case ]; then
  shift
  run_case "$@"
  exit 0
fi

seconds=10
repeats=3
if [ $# -gt 0 ] && [ "$1" != -- ]; then seconds="$1"; shift; fi
if [ $# -gt 0 ] && [ "$1" != -- ]; then repeats="$1"; shift; fi
if [ "${1:-}" = -- ]; then shift; fi
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
printf '%-10s %8s %8s\n' case "cpu %" "RSS MB"
for _ in $(seq "$repeats"); do
  for entry in "home:" \
              "theme-map:--scene ThemeScene" \
              "gallery:--scene Gallery" \
              "game-pro:--mode theme --difficulty pro" \
              "challenge:--mode challenge --difficulty pro" \
              "drag:--mode theme --difficulty pro"; do
    name="${entry%%:*}"
    # shellcheck disable=SC2086
    read -r n cpu rss < <(xvfb-run -a -s "-screen 0 1280x1280x24" \
      "$self" --case "$name" "$seconds" ${entry#*:} "$@")
    printf '%-10s %8s %8s\n' "$n" "$cpu" "$rss"
  done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
