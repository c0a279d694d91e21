#!/usr/bin/env bash
# Builds the C libraries the browser build links (SDL2 and its text, image and
# sound companions, FreeType, libpng, zlib, SQLite) for WebAssembly
# from Debian's own source packages, with threads, into a cache folder keyed by
# the package versions and this script. A second run with the same versions
# finds the cache and does nothing.
#
# Usage: scripts/web/build_libs.sh        prints the prefix folder on its last line
# Environment: WS_WEB_CACHE (default ${XDG_CACHE_HOME:-$HOME/.cache}/wordsearch-web),
#              WS_WEB_JOBS (default: the number of cores)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

cache_root=${WS_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/wordsearch-web}
jobs=${WS_WEB_JOBS:-$(nproc)}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# Debian source package names, in build order (each needs the ones before it).
packages=(zlib libpng1.6 freetype libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer sqlite3)

apt_dir="$cache_root/apt"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")

# A private source list, so the machine's own apt configuration is left as it
# is: the same archive and suite as the binary packages the machine uses.
setup_sources() {
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  local list="$apt_dir/sources.list"
  : >"$list"
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    grep -E '^deb ' "$f" | sed 's/^deb /deb-src /' >>"$list" || true
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN{RS=""; FS="\n"} {
      uris=""; suites=""; comps=""; signed=""; types="";
      for (i = 1; i <= NF; i++) {
        if ($i ~ /^Types:/) types=$i;
        if ($i ~ /^URIs:/) { uris=$i; sub(/^URIs: */, "", uris) }
        if ($i ~ /^Suites:/) { suites=$i; sub(/^Suites: */, "", suites) }
        if ($i ~ /^Components:/) { comps=$i; sub(/^Components: */, "", comps) }
        if ($i ~ /^Signed-By:/) { signed=$i; sub(/^Signed-By: */, "", signed) }
      }
      if (types !~ /deb/ || uris == "") next;
      n = split(suites, s, " ");
      for (j = 1; j <= n; j++) {
        opt = signed != "" ? "[signed-by=" signed "] " : "";
        print "deb-src " opt uris " " s[j] " " comps;
      }
    }' "$f" >>"$list"
  done
  # Only Debian's main archive serves source packages here: a vendor's binary
  # repository and the security archive's sources are left out.
  grep -E 'debian' "$list" | grep -v -- '-security' >"$list.tmp" || true
  mv "$list.tmp" "$list"
  if [ ! -s "$list" ]; then
    echo "error: no Debian package source found in /etc/apt to fetch the library sources from" >&2
    exit 1
  fi
  apt-get "${apt_opts[@]}" update -qq
}

source_version() {
  apt-cache "${apt_opts[@]}" showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2; exit}'
}

setup_sources
versions=""
for p in "${packages[@]}"; do
  v=$(source_version "$p")
  [ -n "$v" ] || { echo "error: no source package $p" >&2; exit 1; }
  versions+="$p=$v "
done
em_version=$(emcc --version 2>/dev/null | head -n 1)
key=$( (echo "$versions"; echo "$em_version"; cat "$0") | sha256sum | cut -c1-16)
prefix="$cache_root/libs-$key"

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work="$cache_root/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work/src" "$prefix"
cd "$work/src"
apt-get "${apt_opts[@]}" source --download-only "${packages[@]}" >/dev/null
for p in "${packages[@]}"; do
  dpkg-source --no-check -x "$(ls ${p}_*.dsc | head -n 1)" "$work/$p" >/dev/null
done

flags="-O2 -pthread"
cm_common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DBUILD_SHARED_LIBS=OFF)

cmake_lib() {
  local name=$1
  shift
  echo "building $name" >&2
  local build="$work/build-$name"
  mkdir -p "$build"
  emcmake cmake -S "$work/$name" -B "$build" "${cm_common[@]}" "$@" >"$build/configure.log" 2>&1 ||
    { tail -n 40 "$build/configure.log" >&2; exit 1; }
  cmake --build "$build" -j "$jobs" >"$build/build.log" 2>&1 || { tail -n 40 "$build/build.log" >&2; exit 1; }
  cmake --install "$build" >"$build/install.log" 2>&1 || { tail -n 40 "$build/install.log" >&2; exit 1; }
}

# zlib by hand: Debian's copy drops files its CMake list still names.
echo "building zlib" >&2
mkdir -p "$work/build-zlib" "$prefix/lib" "$prefix/include"
for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
  inftrees trees uncompr zutil; do
  emcc $flags -DZ_HAVE_UNISTD_H -DHAVE_UNISTD_H -c "$work/zlib/$c.c" -o "$work/build-zlib/$c.o"
done
emar rcs "$prefix/lib/libz.a" "$work"/build-zlib/*.o
cp "$work/zlib/zlib.h" "$work/zlib/zconf.h" "$prefix/include/"
cmake_lib libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
cmake_lib freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON
cmake_lib libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=ON
# No text shaping: the game's scripts (Latin, Greek, Cyrillic) draw letter by
# letter with FreeType's kerning, and the shaper was an eighth of the wasm.
cmake_lib libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
cmake_lib libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_AVIF=OFF
cmake_lib libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF

# SQLite: its single-file form is made by its own build from the full sources
# (a native step that needs tclsh), then compiled for the browser.
echo "building sqlite3" >&2
sq="$work/build-sqlite3"
mkdir -p "$sq"
(cd "$sq" && "$work/sqlite3/configure" >configure.log 2>&1 && make sqlite3.c >build.log 2>&1) ||
  { tail -n 40 "$sq/build.log" "$sq/configure.log" >&2 2>/dev/null; exit 1; }
emcc $flags -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION -c "$sq/sqlite3.c" -o "$sq/sqlite3.o"
emar rcs "$prefix/lib/libsqlite3.a" "$sq/sqlite3.o"
mkdir -p "$prefix/include"
cp "$sq/sqlite3.h" "$work/sqlite3/src/sqlite3ext.h" "$prefix/include/" 2>/dev/null ||
  cp "$sq/sqlite3.h" "$prefix/include/"

echo "$versions" >"$prefix/VERSIONS"
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
