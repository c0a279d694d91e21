#!/usr/bin/env bash
# Writes one language's part of the block list package into content/src/blocklist/LANG.txt,
# one entry a line as the package has it. The version is pinned so that a rebuild gives the
# same list; raise it here and in content/src/blocklist/README.md together.
# Usage: scripts/import_blocklist.sh LANG     (en, es, ... as the package names its files)
set -euo pipefail

package=naughty-words
version=1.2.0
lang=${1:?usage: scripts/import_blocklist.sh LANG}
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/content/src/blocklist/$lang.txt"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "$package@$version" >/dev/null && tar xzf "$package-$version.tgz")
test -f "$work/package/$lang.json" || { echo "$package $version has no $lang.json" >&2; exit 1; }

{
  echo "# $package $version, $lang.json, licensed CC BY 4.0 (see README.md here)."
  echo "# Written by scripts/import_blocklist.sh $lang; do not edit by hand."
  node -e 'for (const entry of require(process.argv[1])) console.log(entry)' \
    "$work/package/$lang.json"
} >"$out"
echo "wrote $out"
