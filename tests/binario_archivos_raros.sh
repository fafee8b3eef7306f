#!/bin/sh
# The real executable reaches its title window and ends with status 0 on
# ESCAPE whatever stands where its optional files should be: no
# config_default.ini (the built-in factory settings, said in one line), and a
# window icon or pad mapping file that is a pipe, a folder, a link to an
# endless device or a file far too large (each named in one line, then left
# out). Each case starts the game in a folder of its own.
set -u
bin=$(realpath "$1")
raiz=$(pwd)
base=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$base"' EXIT
export SDL_VIDEODRIVER=x11

. "$raiz/tests/harness/ventana_x11.sh"

# caso NAME EXPECTED_LINE SETUP: runs the game in a fresh copy of the data
# after SETUP; EXPECTED_LINE must be a line of standard error.
caso() {
    dir="$base/$1"
    mkdir -p "$dir"
    cp -r "$raiz/resources" "$raiz/config_default.ini" "$dir/"
    cd "$dir"
    export HOME="$dir"
    eval "$3"
    arrancar "$bin"
    cerrarConEscape
    grep -qF "$2" err.txt || falla "$1: no line \"$2\" on standard error"
    if grep -v '^ALSA' err.txt | grep -v '^Spumora: ' | grep -q .; then
        falla "$1: a line on standard error without the game's prefix"
    fi
    echo "ok: $1"
    cd "$raiz"
}

mapeos=resources/mandos/mapeos.txt
caso sin_fabrica "Spumora: no config_default.ini in $base/sin_fabrica: starting with the built-in factory settings" \
    'rm config_default.ini'
caso icono_tuberia "Spumora: the window icon resources/icono/spumora_64.png cannot be read" 'rm resources/icono/spumora_64.png && mkfifo resources/icono/spumora_64.png'
caso mapeos_carpeta "Spumora: cannot read $mapeos" "rm $mapeos && mkdir $mapeos"
caso mapeos_tuberia "Spumora: cannot read $mapeos" "rm $mapeos && mkfifo $mapeos"
caso mapeos_cero "Spumora: cannot read $mapeos" "rm $mapeos && ln -s /dev/zero $mapeos"
# 100 000 valid lines of distinct pads: 13 MB.
caso mapeos_enorme "Spumora: cannot read $mapeos" \
    "awk 'BEGIN { for (i = 0; i < 100000; i++) printf \"03000000%08xcdab000001000000,Pad %d,a:b0,b:b1,platform:Linux,\\n\", i, i }' >$mapeos"
