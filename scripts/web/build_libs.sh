#!/usr/bin/env bash
# Builds the C libraries the browser build links into the shared cache, one
# build at a time: scripts/web/libs_recipe.sh does the building, under a lock
# on a file in the cache held (flock) from before it looks at the cache until
# it ends. Two builds at once on one machine would otherwise fetch, unpack and
# remove the same work folder under each other; a second build now waits, then
# finds the cache built. A lock whose holder died is free again: the kernel
# drops it with the process.
#
# Usage: scripts/web/build_libs.sh        prints the prefix folder on its last line
# Environment: those of libs_recipe.sh (WS_WEB_CACHE, WS_WEB_JOBS);
#              WS_WEB_LIBS_RECIPE runs another build under the lock (its test does).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

WS_WEB_CACHE=${WS_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/wordsearch-web}
export WS_WEB_CACHE
mkdir -p "$WS_WEB_CACHE"
exec 9>"$WS_WEB_CACHE/.lock"
if ! flock -n 9; then
  echo "waiting for another build of the library cache in $WS_WEB_CACHE" >&2
  flock 9
fi
# The recipe inherits the locked descriptor, so the lock lasts as long as it runs.
exec "${WS_WEB_LIBS_RECIPE:-$here/libs_recipe.sh}"
