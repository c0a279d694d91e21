#!/usr/bin/env bash
# Builds the game for the browser (WebAssembly with threads) into build/web/site.
#
#   scripts/web.sh             install what is needed, build the page
#   scripts/web.sh --serve [PORT]
#                              build, then serve the page on 127.0.0.1 (with the
#                              cross-origin isolation headers threads need) and
#                              print its address; Ctrl-C stops
#   scripts/web.sh --test      build, then run the web tests (ctest label web)
#   scripts/web.sh --measure   build, then measure the page's size and first frame
#
# The first run builds the C libraries from Debian's source packages into a
# cache (scripts/web/build_libs.sh); later runs find them there.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh web

export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
WS_WEB_PREFIX=$(scripts/web/build_libs.sh | tail -n 1)
export WS_WEB_PREFIX

# The browser tests' own npm packages (no browser download: the system's chromium runs).
if [ ! -d tests/web/node_modules/playwright-core ]; then
  (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi

jobs=${WS_WEB_JOBS:-$(nproc)}
# The native tools that make the content and bake the sprites.
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs" --target wordsearch-content wordsearch-bake-sprites
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"

case "${1:-}" in
  --serve)
    exec node tests/web/serve.mjs build/web/site "${2:-8080}"
    ;;
  --test)
    exec ctest --preset web -j "$jobs"
    ;;
  --measure)
    exec node tests/web/measure.mjs build/web/site
    ;;
  "")
    echo "The page is in build/web/site (serve it with scripts/web.sh --serve)"
    ;;
  *)
    echo "usage: scripts/web.sh [--serve [PORT] | --test | --measure]" >&2
    exit 2
    ;;
esac
