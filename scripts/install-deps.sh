#!/bin/sh
# Installs everything the game needs to build and test on a Debian 12 machine.
# Safe to run again: each step checks first and costs almost nothing when done.
#   scripts/install-deps.sh          build + test dependencies
#   scripts/install-deps.sh assets   also the tools that regenerate resources/
set -eu

RAYLIB_MIN=5.5
PREFIX=/usr/local
WORK=${TMPDIR:-/tmp}/spumora-deps
ROOT=$(cd "$(dirname "$0")/.." && pwd)

fail() { echo "install-deps: step failed: $1" >&2; exit 1; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
. "$ROOT/scripts/comun.sh"

# --- Debian packages ---------------------------------------------------------
PACKAGES="g++ make cmake pkg-config libsdl2-dev libgl-dev xvfb xauth xdotool \
    libgtest-dev libbenchmark-dev libenet-dev cppcheck clang libclang-rt-14-dev x11-apps imagemagick \
    dpkg-dev patch ca-certificates file desktop-file-utils appstream-util lintian"
if [ "${1:-}" = assets ]; then PACKAGES="$PACKAGES lame"; fi

# The online rooms' server (server/) runs on Node.js; npm may come with another
# build of Node.js, the commands are what count.
command -v node >/dev/null 2>&1 || PACKAGES="$PACKAGES nodejs"
command -v npm >/dev/null 2>&1 || PACKAGES="$PACKAGES npm"

# shellcheck disable=SC2086
install_packages install-deps $PACKAGES

# --- npm's ws for the rooms' server --------------------------------------------
if ! cmp -s "$ROOT/server/package-lock.json" "$ROOT/server/node_modules/.package-lock.json.instalado"; then
    echo "install-deps: installing the rooms' server's npm packages"
    (cd "$ROOT/server" && npm ci --no-audit --no-fund --loglevel=error >/dev/null) || fail "npm ci in server"
    cp "$ROOT/server/package-lock.json" "$ROOT/server/node_modules/.package-lock.json.instalado"
fi

# --- raylib ------------------------------------------------------------------
# Built from Debian's unstable source package with our fixes to it
# (scripts/raylib/*.patch). A stamp beside the library names the fixes it was
# built with: a raylib built without them, or with older ones, is built again.
raylib_version() {
    pkg-config --modversion raylib 2>/dev/null || true
}
RAYLIB_STAMP=$PREFIX/lib/spumora-raylib.stamp
stamp=$(cat "$ROOT"/scripts/raylib/*.patch | sha256sum | cut -c1-16)
have=$(raylib_version)
if [ -n "$have" ] && dpkg --compare-versions "$have" ge "$RAYLIB_MIN" &&
    [ "$(cat "$RAYLIB_STAMP" 2>/dev/null)" = "$stamp" ]; then
    exit 0
fi

echo "install-deps: building raylib with the game's fixes from Debian's unstable source package"
srcdir=$(raylib_source "$WORK")
for parche in "$ROOT"/scripts/raylib/*.patch; do
    patch -p1 -N -s -d "$srcdir" <"$parche" >/dev/null 2>&1 ||
        fail "applying $(basename "$parche") to raylib $(basename "$srcdir") (it may no longer match that source)"
done

cmake -S "$srcdir" -B "$WORK/build/out" -DPLATFORM=SDL -DBUILD_EXAMPLES=OFF \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" >/dev/null || fail "configuring raylib"
cmake --build "$WORK/build/out" -j"$(nproc)" >/dev/null || fail "building raylib"
as_root cmake --install "$WORK/build/out" >/dev/null || fail "installing raylib"
echo "$stamp" | as_root tee "$RAYLIB_STAMP" >/dev/null
rm -rf "$WORK"
echo "install-deps: raylib $(raylib_version) installed in $PREFIX"
