#!/bin/sh
# Installs what the web build and its browser test need on a Debian 12
# machine: Emscripten, Chromium, npm's puppeteer-core (in tests/web), and
# raylib built once for the web. Safe to run again: each step checks first.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
# raylib for the web lives outside every build folder: built once per machine.
RAYLIB_WEB=${RAYLIB_WEB:-/usr/local/lib/spumora-web/raylib}
WORK=${TMPDIR:-/tmp}/spumora-web-deps

fail() { echo "install-web-deps: step failed: $1" >&2; exit 1; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
. "$ROOT/scripts/comun.sh"

# --- Debian packages ---------------------------------------------------------
PACKAGES="emscripten chromium python3 ca-certificates"
# npm may come with another build of Node.js; the command is what counts.
command -v npm >/dev/null 2>&1 || PACKAGES="$PACKAGES npm"
# shellcheck disable=SC2086
install_packages install-web-deps $PACKAGES

# --- puppeteer-core for the browser test and bench ----------------------------
if ! cmp -s "$ROOT/tests/web/package-lock.json" "$ROOT/tests/web/node_modules/.package-lock.json.instalado"; then
    echo "install-web-deps: installing the browser test's npm packages"
    (cd "$ROOT/tests/web" && npm ci --no-audit --no-fund --loglevel=error >/dev/null) || fail "npm ci in tests/web"
    cp "$ROOT/tests/web/package-lock.json" "$ROOT/tests/web/node_modules/.package-lock.json.instalado"
fi

# --- raylib for the web --------------------------------------------------------
# Debian's raylib source leaves out raylib's own GLFW: the web backend then
# uses Emscripten's GLFW 3.2 plus our stub of three GLFW 3.3 functions. A
# change of the stub rebuilds the library.
stamp=$(cat "$ROOT/web/glfw/GLFW/glfw3.h" "$ROOT/web/glfw/glfw33.c" | sha256sum | cut -c1-16)
if [ -f "$RAYLIB_WEB/lib/libraylib.a" ] && [ "$(cat "$RAYLIB_WEB/stamp" 2>/dev/null)" = "$stamp" ]; then
    exit 0
fi

echo "install-web-deps: building raylib for the web from Debian's unstable source package (once)"
srcdir=$(raylib_source "$WORK")
export NODE_PATH=/usr/share/nodejs
(cd "$srcdir/src" && make -j"$(nproc)" PLATFORM=PLATFORM_WEB RAYLIB_BUILD_MODE=RELEASE \
    CUSTOM_CFLAGS="-I$ROOT/web/glfw" >"$WORK/raylib.log" 2>&1) \
    || { tail -n 20 "$WORK/raylib.log" >&2; fail "building raylib for the web"; }
emcc -Os -c "$ROOT/web/glfw/glfw33.c" -I"$ROOT/web/glfw" -o "$WORK/glfw33.o" || fail "building the GLFW stub"
emar rcs "$srcdir/src/libraylib.web.a" "$WORK/glfw33.o" || fail "adding the GLFW stub to raylib"

as_root mkdir -p "$RAYLIB_WEB/lib" "$RAYLIB_WEB/include"
as_root cp "$srcdir/src/libraylib.web.a" "$RAYLIB_WEB/lib/libraylib.a"
as_root cp "$srcdir/src/raylib.h" "$srcdir/src/raymath.h" "$srcdir/src/rlgl.h" "$RAYLIB_WEB/include/"
echo "$stamp" | as_root tee "$RAYLIB_WEB/stamp" >/dev/null
rm -rf "$WORK"
echo "install-web-deps: raylib for the web installed in $RAYLIB_WEB"
