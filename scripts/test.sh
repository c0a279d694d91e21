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

cmake --preset debug
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"

# The browser build (clang 14 with libc++ 13: code the native compiler takes
# but that one rejects fails here) and its tests under node and in chromium.
scripts/web.sh --test

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

cmake --preset tsan
cmake --build --preset tsan -j "$jobs"
ctest --preset tsan -j "$jobs"

scripts/fuzz.sh 60
