#!/bin/sh
# The real executable, started in a folder without the level-1 map, ends at
# once with exit status 1 and one line on standard error naming the file.
set -u
bin=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
# A HOME of its own: no sound configuration, as on a machine without a sound card.
export HOME="$dir"
"$bin" >out.txt 2>err.txt
rc=$?
[ "$rc" -eq 1 ] || { echo "expected exit status 1, got $rc"; cat err.txt; exit 1; }
grep -q 'resources/mapa_nivel_1/mapa.txt' err.txt || { echo "no error line naming the map:"; cat err.txt; exit 1; }
echo "ok: exit 1 with: $(grep mapa.txt err.txt)"
