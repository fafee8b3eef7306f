#!/bin/sh
# The real executable under a display, driven from outside with real X events
# as a player would: window title and size, the start-up lines, the options
# button, ENTER saving config.ini (a symbolic link) without losing the high
# score, a coin, the
# start key, walking, jumping and blowing on level 1 — each step seen in
# screenshots — and exit status 0 after ESCAPE.
set -u
bin=$(realpath "$1")
raiz=$(pwd)
dir=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$dir"' EXIT
cp -r "$raiz/resources" "$raiz/config_default.ini" "$dir/"
cd "$dir"
# A player's own settings file: a high score and a key, kept in a folder of
# their own with config.ini a symbolic link to it; the save goes through it.
mkdir guardado
printf '[score]\nhigh_score=45678\n[P1]\nleft=263\n' >guardado/mis_ajustes.ini
ln -s guardado/mis_ajustes.ini config.ini
export HOME="$dir"
# The game's windows live on the X display; a desktop without one is not ours.
export SDL_VIDEODRIVER=x11
mkdir -p "$raiz/tests/out"

. "$raiz/tests/harness/ventana_x11.sh"

arrancar "$bin"
geometria=$(xdotool getwindowgeometry "$ventana" | awk '/Geometry/ {print $2}')
[ "$geometria" = "800x450" ] || falla "window is $geometria, not 800x450"

captura() {
    import -window "$ventana" "$1.png" 2>/dev/null || falla "screenshot $1"
    cp "$1.png" "$raiz/tests/out/binario_$1.png"
}
# Pictures differ when more than a few pixels changed.
distintas() { [ "$(compare -metric AE "$1.png" "$2.png" null: 2>&1 | cut -d' ' -f1)" -gt 1000 ]; }
captura titulo

# The options button in the bottom-left corner opens the options screen.
clic 10 440
captura opciones
distintas titulo opciones || falla "the options button did not open the options screen"

# ENTER saves config.ini, keeping the high score, and goes back to the title.
tecla Return
captura titulo_otra_vez
distintas opciones titulo_otra_vez || falla "ENTER did not leave the options screen"
grep -q '^high_score=45678' config.ini || { cat config.ini; falla "the high score was lost on saving"; }
grep -q '^play1=49' config.ini || { cat config.ini; falla "the settings were not written on ENTER"; }
[ -L config.ini ] || falla "saving replaced the symbolic link config.ini by a file"
grep -q '^play1=49' guardado/mis_ajustes.ini || falla "the save did not reach the link's target"
# (Beside the lock file of the saves, which stays.)
[ "$(ls guardado | grep -v '[.]spumora-lock$')" = "mis_ajustes.ini" ] || { ls -la guardado .; falla "a temporary file was left behind"; }

# A coin and the start key: level 1.
tecla 5
captura credito
distintas titulo_otra_vez credito || falla "the coin changed nothing on the title"
tecla 1
sleep 1
captura nivel1
distintas credito nivel1 || falla "the start key did not start level 1"

# Player 1 walks, jumps and blows once it has flown in.
sleep 3
captura nivel1_quieto
tecla Right 0.6
tecla Up
tecla space
captura nivel1_jugando
distintas nivel1_quieto nivel1_jugando || falla "walking, jumping and blowing changed nothing"

# ESCAPE in play pauses: the frame stays, dimmed under "PAUSE"; Q quits to
# the title, where ESCAPE twice closes the game with status 0.
tecla Escape
captura pausa
distintas nivel1_jugando pausa || falla "ESCAPE in play did not pause"
tecla q
sleep 1
cerrarConEscape

# Standard output carries the game's diagnostic lines only.
grep -q "Anchura y altura de un fotograma" out.txt || falla "no start-up line on standard output"
echo "ok: window, options, config.ini through its link on ENTER, coin, level 1, walk/jump/blow, pause, quit to the title, ESCAPE"
