#!/bin/sh
# The real executable ends at once with exit status 1 and one line on
# standard error: started in an empty folder (away from any install) the line
# names the folders it looked in for its data; started in a folder with data
# but without the level-1 map, it names the map file.
set -u
bin=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
# A HOME of its own: no sound configuration, as on a machine without a sound card.
export HOME="$dir"

# Runs the game here; $1 must be in a line of standard error, which holds
# $2 lines at most (the window and sound device may add theirs).
termina_con() {
    "$bin" >out.txt 2>err.txt
    rc=$?
    [ "$rc" -eq 1 ] || { echo "expected exit status 1, got $rc"; cat err.txt; exit 1; }
    [ "$(grep -vc '^ALSA' err.txt)" -le "$2" ] || { echo "expected $2 line(s) on standard error:"; cat err.txt; exit 1; }
    grep -qF "$1" err.txt || { echo "no error line naming $1:"; cat err.txt; exit 1; }
    echo "ok: exit 1 with: $(grep -F "$1" err.txt)"
}

termina_con "$dir, $(realpath -m "$(dirname "$bin")/../share/games/spumora")" 1
mkdir resources
: >config_default.ini
termina_con 'resources/mapa_nivel_1/mapa.txt' 100
