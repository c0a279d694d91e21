#!/usr/bin/env bash
# The library cache of the browser build is built by one build at a time:
# scripts/web/build_libs.sh runs a stand-in recipe (which builds in a work
# folder of the cache as the real one does, slowly) for builds started at
# once, and for one started after a build that was killed mid-way.
# Usage: web_libs_lock_test.sh REPOSITORY
set -euo pipefail
repo=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export WS_WEB_CACHE="$tmp/cache"
export WS_WEB_LIBS_RECIPE="$tmp/recipe.sh"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Marks itself inside while it works; a second one inside at the same time is
# what the lock must rule out. Like the real recipe it starts by removing its
# work folder and ends by removing it, and a finished cache needs no work.
cat >"$WS_WEB_LIBS_RECIPE" <<'RECIPE'
#!/usr/bin/env bash
set -euo pipefail
prefix="$WS_WEB_CACHE/libs"
if [ -f "$prefix/.complete" ]; then echo "$prefix"; exit 0; fi
if ! mkdir "$WS_WEB_CACHE/inside" 2>/dev/null; then echo "overlap" >>"$WS_WEB_CACHE/log"; fi
echo "start $$" >>"$WS_WEB_CACHE/log"
rm -rf "$WS_WEB_CACHE/scratch"
mkdir -p "$WS_WEB_CACHE/scratch" "$prefix"
echo configured >"$WS_WEB_CACHE/scratch/configure.log"
sleep "${RECIPE_SECONDS:-1}"
[ -f "$WS_WEB_CACHE/scratch/configure.log" ] || echo "lost its configure log" >>"$WS_WEB_CACHE/log"
touch "$prefix/.complete"
rm -rf "$WS_WEB_CACHE/scratch"
rmdir "$WS_WEB_CACHE/inside"
echo "$prefix"
RECIPE
chmod +x "$WS_WEB_LIBS_RECIPE"

# Three builds at once: one builds, the others wait for it and find the cache.
for i in 1 2 3; do
  "$repo/scripts/web/build_libs.sh" >"$tmp/out$i" 2>"$tmp/err$i" &
done
for i in 1 2 3; do
  wait -n || fail "a build failed: $(cat "$tmp"/err*)"
done
for i in 1 2 3; do
  [ "$(tail -n 1 "$tmp/out$i")" = "$WS_WEB_CACHE/libs" ] || fail "build $i printed $(cat "$tmp/out$i")"
done
! grep -q "overlap\|lost" "$WS_WEB_CACHE/log" || fail "two builds at once: $(cat "$WS_WEB_CACHE/log")"
[ "$(grep -c start "$WS_WEB_CACHE/log")" = 1 ] || fail "the cache was built more than once"

# A build killed mid-way leaves its lock behind with no holder: the next one
# goes ahead and builds.
rm -rf "$WS_WEB_CACHE"
# In a process group of its own, killed whole as an interrupted build is.
set -m
RECIPE_SECONDS=600 "$repo/scripts/web/build_libs.sh" >/dev/null 2>&1 &
killed=$!
set +m
for _ in $(seq 100); do
  [ -d "$WS_WEB_CACHE/scratch" ] && break
  sleep 0.1
done
[ -d "$WS_WEB_CACHE/scratch" ] || fail "the first build never started"
kill -KILL -- "-$killed"
wait "$killed" 2>/dev/null || true
rmdir "$WS_WEB_CACHE/inside"  # the stand-in's own mark, which a kill leaves
RECIPE_SECONDS=0 timeout 60 "$repo/scripts/web/build_libs.sh" >"$tmp/after" 2>&1 ||
  fail "the build after a killed one: $(cat "$tmp/after")"
[ "$(tail -n 1 "$tmp/after")" = "$WS_WEB_CACHE/libs" ] || fail "printed $(cat "$tmp/after")"
echo ok
