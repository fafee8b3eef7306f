#!/bin/sh
# The real executable's replay options: --help and --version as every
# program has them; --verify on a committed recording matches (status 0) and
# prints one line; hostile files in its place give one clear line and status
# 1 (played, hashes differ) or 2 (not read), without a crash, without a
# window, and without writing anything: the file, the working folder and the
# player's folders stay as they were.
set -u
bin=$(realpath "$1")
raiz=$(pwd)
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
export HOME="$base/home" XDG_CONFIG_HOME="$base/home/.config" XDG_DATA_HOME="$base/home/.local/share"
mkdir -p "$HOME"
buena="$raiz/tests/repeticiones/nivel01.spr"
fallos=0

falla() {
    echo "FAIL: $*"
    fallos=$((fallos + 1))
}

# caso NAME STATUS TEXT ARGS...: the program's status and its one line
# (standard output and error together), which must hold TEXT.
# What the game could write in the working folder: its files' names, and the
# settings and replays themselves (build folders of other runs may change).
foto() {
    ls -A "$raiz"
    cat "$raiz/config.ini" 2>/dev/null
    ls -lA "$raiz/replays" 2>/dev/null
}

caso() {
    nombre=$1 esperado=$2 texto=$3 antesFallos=$fallos
    shift 3
    antes=$(foto | md5sum)
    timeout 60 "$bin" "$@" >"$base/out.txt" 2>"$base/err.txt"
    estado=$?
    cat "$base/out.txt" "$base/err.txt" >"$base/todo.txt"
    lineas=$(wc -l <"$base/todo.txt")
    [ "$estado" = "$esperado" ] || falla "$nombre: status $estado, not $esperado"
    grep -qF -- "$texto" "$base/todo.txt" || falla "$nombre: no \"$texto\""
    case "$nombre" in
        # The usage fault's second line points to --help, as usual.
        help | version | usage) ;;
        *) [ "$lineas" = 1 ] || falla "$nombre: $lineas lines, not one" ;;
    esac
    [ "$(foto | md5sum)" = "$antes" ] || falla "$nombre: the working folder changed"
    [ -z "$(ls -A "$HOME")" ] || falla "$nombre: something was written in the home folder"
    [ "$fallos" = "$antesFallos" ] || head -5 "$base/todo.txt"
    echo "ok: $nombre (status $estado)"
}

# A copy of the good recording changed by a sed expression on its header.
cabecera() {
    LC_ALL=C sed "$1" "$buena" >"$base/$2"
}

f=$base
head -c "$(($(wc -c <"$buena") - 20))" "$buena" >"$f/corta.spr"
cabecera 's/^frames = .*/frames = 99999999999999999999/' enorme.spr
cabecera 's/^width = .*/width = 2147483648/' ancho.spr
cabecera 's/^format = .*/format = 2/' nueva.spr
cabecera 's/^format = .*/format = x/' rara.spr
head -c 50000000 /dev/urandom >"$f/ruido.spr"
mkdir "$f/carpeta.spr"
mkfifo "$f/tuberia.spr"
# The last byte of a hash changed: read, played, and found different.
head -c "$(($(wc -c <"$buena") - 1))" "$buena" >"$f/hash.spr"
printf 'Z' >>"$f/hash.spr"
# Player 1's first intention byte changed: left held where it was not.
cp "$buena" "$f/byte.spr"
datos=$(($(grep -boa '^\[data\]$' "$buena" | head -1 | cut -d: -f1) + 7))
byte=$(od -An -tu1 -j "$datos" -N1 "$buena" | tr -d ' ')
printf "\\$(printf %o $((byte ^ 1)))" | dd of="$f/byte.spr" bs=1 seek="$datos" conv=notrunc 2>/dev/null
sumas() { find "$f" -maxdepth 1 -type f -name '*.spr' -exec md5sum {} + | sort; }
sums=$(sumas)

caso help 0 "Usage: spumora" --help
caso version 0 "spumora " --version
caso usage 2 "needs a replay file" --verify
caso verify 0 "every hash matched" --verify "$buena"
caso relative 0 "every hash matched" --verify tests/repeticiones/nivel01.spr
caso cut_short 2 "cut short" --verify "$f/corta.spr"
caso huge_frames 2 "frames is not a number" --verify "$f/enorme.spr"
caso huge_width 2 "width is not a number" --verify "$f/ancho.spr"
caso newer_format 2 "recorded by a newer game" --verify "$f/nueva.spr"
caso bad_format 2 "format is not a number" --verify "$f/rara.spr"
caso noise 2 "larger than 4 MB" --verify "$f/ruido.spr"
caso folder 2 "not a regular file" --verify "$f/carpeta.spr"
caso fifo 2 "not a regular file" --verify "$f/tuberia.spr"
caso missing 2 "No such file" --verify "$f/nada.spr"
caso replay_noise 2 "larger than 4 MB" --replay "$f/ruido.spr"
caso flipped_hash 1 "hashes differ from second" --verify "$f/hash.spr"
caso flipped_input 1 "hashes differ from second" --verify "$f/byte.spr"

[ "$(sumas)" = "$sums" ] || falla "a replay file was changed"
[ "$fallos" = 0 ] || exit 1
