#!/usr/bin/env bash
# Builds the project and runs every test: the whole suite (unit, e2e, gui) in
# the debug build and again under the address and undefined-behaviour
# sanitizers, then the worker-thread tests under ThreadSanitizer, then every
# fuzz target for 60 seconds (scripts/fuzz.sh), failing on any finding; then
# the browser build and its web tests (scripts/web.sh --test), whose C
# libraries are built once into a cache.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh

jobs=$(nproc)

# A build tree whose tests have passed is removed when the disk is short (less
# than WS_TEST_KEEP_GIB GiB free, 16 by default), so the next build has room: a
# sanitizer tree alone takes about 2 GiB. A failed stage keeps its tree.
keep_gib=${WS_TEST_KEEP_GIB:-16}
free_gib() { df -Pk build | awk 'NR == 2 { print int($4 / 1048576) }'; }
tidy() {
  local free
  free=$(free_gib)
  if [ "$free" -lt "$keep_gib" ]; then
    echo "== $free GiB free: removing $* (its tests passed)"
    rm -rf "$@"
  fi
}

cmake --preset debug
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"

# The browser build (clang 14 with libc++ 13: code the native compiler takes
# but that one rejects fails here) and its tests under node and in chromium.
# It runs the debug tree's tools, so that tree stays until it is done.
scripts/web.sh --test
tidy build/debug build/web

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
tidy build/asan

cmake --preset tsan
cmake --build --preset tsan -j "$jobs"
ctest --preset tsan -j "$jobs"
tidy build/tsan

scripts/fuzz.sh 60
