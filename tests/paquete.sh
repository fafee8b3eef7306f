#!/bin/sh
# The Debian package as a player gets it: built from this build, its desktop
# entry, metadata and contents clean for the validators and lintian, its
# dependencies found by dpkg-shlibdeps, unpacked into a scratch root. The
# installed executable, started from an empty folder with a scratch HOME,
# shows its window with an icon, saves its options into the player's
# configuration folder ($XDG_CONFIG_HOME unset, set, and set but empty) and
# writes nothing into the folder it was started from.
set -u
bin=$(realpath "$1")
raiz=$(pwd)
build=$(dirname "$bin")
dir=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$dir"' EXIT
export SDL_VIDEODRIVER=x11
. "$raiz/tests/harness/ventana_x11.sh"

desktop-file-validate packaging/spumora.desktop || falla "desktop-file-validate"
appstream-util validate-relax --nonet packaging/spumora.metainfo.xml >"$dir/as.txt" ||
    { cat "$dir/as.txt"; falla "appstream-util validate-relax"; }

(cd "$build" && cpack -B "$dir/paquete" >"$dir/cpack.txt" 2>&1) || { cat "$dir/cpack.txt"; falla "cpack"; }
deb=$(ls "$dir"/paquete/spumora_*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || { cat "$dir/cpack.txt"; falla "no package built"; }

depende=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2 libstdc++6 libc6; do
    echo "$depende" | grep -q "$lib" || falla "Depends lacks $lib: $depende"
done
echo "$depende" | grep -q raylib && falla "Depends names raylib, which is linked in: $depende"

lintian --fail-on error --tag-display-limit 0 "$deb" >"$dir/lintian.txt" 2>&1 ||
    { cat "$dir/lintian.txt"; falla "lintian reports errors"; }

suelo="$dir/suelo"
dpkg -x "$deb" "$suelo" || falla "dpkg -x"
for f in usr/games/spumora usr/share/games/spumora/config_default.ini usr/share/games/spumora/resources/mapa_boss/mapa.txt \
         usr/share/applications/spumora.desktop usr/share/metainfo/spumora.metainfo.xml \
         usr/share/icons/hicolor/16x16/apps/spumora.png usr/share/icons/hicolor/256x256/apps/spumora.png \
         usr/share/doc/spumora/copyright usr/share/doc/spumora/changelog.gz usr/share/man/man6/spumora.6.gz; do
    [ -e "$suelo/$f" ] || falla "the package lacks /$f"
done
# The desktop entry's command, found where the package puts games.
juego="$suelo/usr/games/$(sed -n 's/^Exec=//p' "$suelo/usr/share/applications/spumora.desktop")"

# One start as a player would: the options button, ENTER to save, ESCAPE.
# $1: what XDG_CONFIG_HOME is ("-" for unset); $2: where config.ini must be;
# $3: the run's number (its HOME is home_<number>); $4: the case's name.
jugar() {
    vacia="$dir/vacia_$3"
    export HOME="$dir/home_$3"
    mkdir -p "$vacia" "$HOME"
    cp "$raiz/tests/audio_nulo.asoundrc" "$HOME/.asoundrc"
    if [ "$1" = "-" ]; then unset XDG_CONFIG_HOME; else export XDG_CONFIG_HOME="$1"; fi
    esperado=$2
    cd "$vacia"
    arrancar "$juego"
    xprop -id "$ventana" _NET_WM_ICON | grep -q '=' || falla "the window has no icon"
    # On a busy machine a click can land before the title answers it: the
    # options are opened and saved again (three tries) until the file is there.
    for _ in 1 2 3; do
        clic 10 440
        tecla Return
        for _ in $(seq 1 30); do [ -f "$esperado" ] && break 2; sleep 0.1; done
    done
    [ -f "$esperado" ] || { find "$dir" -name config.ini; falla "XDG_CONFIG_HOME=$1: no $esperado"; }
    grep -q '^play1=49' "$esperado" || { cat "$esperado"; falla "the settings were not saved in $esperado"; }
    cerrarConEscape
    [ -z "$(ls -A "$vacia")" ] || { ls -la "$vacia"; falla "XDG_CONFIG_HOME=$1: files written in the working folder"; }
    echo "ok: XDG_CONFIG_HOME $4: settings in $esperado"
    cd "$raiz"
}
jugar - "$dir/home_1/.config/spumora/config.ini" 1 "unset"
jugar "$dir/xdg" "$dir/xdg/spumora/config.ini" 2 "set"
[ -e "$HOME/.config" ] && falla "with XDG_CONFIG_HOME set, $HOME/.config was made"
jugar "" "$dir/home_3/.config/spumora/config.ini" 3 "empty"

echo "ok: package $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB), Depends: $depende"
echo "ok: lintian: $(grep -c '^E:' "$dir/lintian.txt") errors, $(grep -c '^W:' "$dir/lintian.txt") warnings"
grep '^[EW]:' "$dir/lintian.txt" | sed 's/^/  /'
