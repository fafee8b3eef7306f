#!/bin/sh
# Regenerates resources/ from the sources in tools/: runs every generator of
# tools/ from the repository root. Each generator writes its own files.
set -eu
cd "$(dirname "$0")/.."
for main in tools/*/main.cpp; do
    nombre=$(basename "$(dirname "$main")")
    echo "assets: $nombre"
    "tools/build/$nombre" || { echo "assets: generator $nombre failed" >&2; exit 1; }
done
