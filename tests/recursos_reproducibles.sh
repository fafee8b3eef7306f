#!/bin/sh
# The pictures and maps of resources/ are exactly what the programs in tools/
# make from their sources (the music needs the MP3 encoder and is checked by
# `make assets`, which fails when a regenerated file differs).
set -u
raiz=$(pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/tools" "$dir/resources" "$dir/src"
# The scene generator draws the rosters from the game's own level table.
cp -r "$raiz/src/nivel" "$raiz/src/comun" "$dir/src/"
cp -r "$raiz/tools/comun" "$raiz/tools/escenas" "$raiz/tools/letras" "$raiz/tools/mandos" "$raiz/tools/sprites" "$raiz/tools/CMakeLists.txt" "$dir/tools/"
cmake -S "$dir/tools" -B "$dir/tools/build" -DCMAKE_BUILD_TYPE=Release >/dev/null || exit 1
cmake --build "$dir/tools/build" -j"$(nproc)" >/dev/null || { echo "FAIL: building the generators"; exit 1; }
cd "$dir"
for g in escenas letras mandos sprites; do
    "tools/build/$g" >/dev/null || { echo "FAIL: generator $g"; exit 1; }
done
fallos=0
for f in $(cd "$dir" && find resources -type f | sort); do
    cmp -s "$f" "$raiz/$f" || { echo "differs: $f"; fallos=1; }
done
[ -f config_default.ini ] && { cmp -s config_default.ini "$raiz/config_default.ini" || { echo "differs: config_default.ini"; fallos=1; }; }
n=$(find resources -type f | wc -l)
[ "$n" -gt 100 ] || { echo "FAIL: only $n files generated"; exit 1; }
[ $fallos -eq 0 ] || exit 1
echo "ok: $n generated files identical to the committed ones"
