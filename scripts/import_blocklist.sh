#!/usr/bin/env bash
# Writes one language's part of the block list package into the block list folder of that
# language's sources (content/src/blocklist/en.txt for English, content/src/LANG/blocklist/LANG.txt
# for any other), one entry a line as the package has it. The version is pinned so that a rebuild gives the
# same list; raise it here and in content/src/blocklist/README.md together.
# Usage: scripts/import_blocklist.sh LANG     (en, es, ... as the package names its files)
set -euo pipefail

package=naughty-words
version=1.2.0
lang=${1:?usage: scripts/import_blocklist.sh LANG}
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "$lang" = en ]; then
  out="$root/content/src/blocklist/en.txt"
else
  out="$root/content/src/$lang/blocklist/$lang.txt"
fi
mkdir -p "$(dirname "$out")"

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
