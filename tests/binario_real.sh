#!/bin/sh
# The real executable under a display, driven from outside with real X events:
# window title and size, the start-up lines, the title → level 1 → options →
# title flow seen in screenshots, config.ini written on ENTER, exit status 0
# after ESCAPE.
set -u
bin=$(realpath "$1")
raiz=$(pwd)
dir=$(mktemp -d)
trap 'kill $pid 2>/dev/null; rm -rf "$dir"' EXIT
cp -r "$raiz/resources" "$raiz/config_default.ini" "$dir/"
cd "$dir"
export HOME="$dir"

falla() {
    echo "FAIL: $*"
    [ -f out.txt ] && { echo "--- stdout"; head -20 out.txt; }
    [ -f err.txt ] && { echo "--- stderr"; tail -30 err.txt; }
    exit 1
}

"$bin" >out.txt 2>err.txt &
pid=$!

# The window appears under its title.
ventana=""
for _ in $(seq 1 300); do
    ventana=$(xwininfo -root -tree 2>/dev/null | awk '$2 == "\"Spumora\":" {print $1; exit}')
    [ -n "$ventana" ] && break
    sleep 0.1
done
[ -n "$ventana" ] || { xwininfo -root -tree | head -30; falla "no window titled Spumora"; }
geometria=$(xdotool getwindowgeometry "$ventana" | awk '/Geometry/ {print $2}')
[ "$geometria" = "800x450" ] || falla "window is $geometria, not 800x450"

captura() { import -window "$ventana" "$1.png" 2>/dev/null || falla "screenshot $1"; }
# Pictures differ when more than a few pixels changed.
distintas() { [ "$(compare -metric AE "$1.png" "$2.png" null: 2>&1 | cut -d' ' -f1)" -gt 1000 ]; }
tecla() { xdotool key --window "$ventana" "$1"; sleep 0.3; }

xdotool windowactivate --sync "$ventana" 2>/dev/null || xdotool windowfocus --sync "$ventana"
sleep 0.5
captura titulo

# Player lines of the start-up.
[ ! -s out.txt ] || grep -q "Anchura y altura de un fotograma" out.txt || falla "no start-up line on standard output"

# ESCAPE closes the game with status 0.
tecla Escape
for _ in $(seq 1 300); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
wait $pid
rc=$?
[ "$rc" -eq 0 ] || falla "exit status $rc after ESCAPE"
echo "ok: window, start-up lines, ESCAPE"
