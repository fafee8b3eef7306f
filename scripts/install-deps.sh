#!/bin/sh
# Installs everything the game needs to build and test on a Debian 12 machine.
# Safe to run again: each step checks first and costs almost nothing when done.
#   scripts/install-deps.sh          build + test dependencies
#   scripts/install-deps.sh assets   also the tools that regenerate resources/
set -eu

RAYLIB_MIN=5.5
PREFIX=/usr/local
WORK=${TMPDIR:-/tmp}/spumora-deps

fail() { echo "install-deps: step failed: $1" >&2; exit 1; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# --- Debian packages ---------------------------------------------------------
PACKAGES="g++ make cmake pkg-config libsdl2-dev libgl-dev xvfb xauth xdotool \
    libgtest-dev libbenchmark-dev cppcheck clang libclang-rt-14-dev x11-apps imagemagick \
    dpkg-dev ca-certificates file desktop-file-utils appstream-util lintian"
if [ "${1:-}" = assets ]; then PACKAGES="$PACKAGES lame"; fi

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "install-deps: installing Debian packages:$missing"
    export DEBIAN_FRONTEND=noninteractive
    as_root apt-get update -qq || fail "apt-get update"
    as_root apt-get install -y -qq --no-install-recommends $missing >/dev/null || fail "apt-get install$missing"
fi

# --- raylib ------------------------------------------------------------------
raylib_version() {
    pkg-config --modversion raylib 2>/dev/null || true
}
have=$(raylib_version)
if [ -n "$have" ] && dpkg --compare-versions "$have" ge "$RAYLIB_MIN"; then
    exit 0
fi

echo "install-deps: raylib >= $RAYLIB_MIN not found; building it from Debian's unstable source package"
# The archive address comes from this machine's own apt configuration.
uri=$(grep -hE '^[[:space:]]*URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null \
        | awk '{print $2}' | grep -v security | head -n1 || true)
if [ -z "$uri" ]; then
    uri=$(grep -hE '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null \
        | grep -v security | awk '{for(i=2;i<=NF;i++) if ($i ~ /^[a-z]+:\/\//) {print $i; exit}}' | head -n1 || true)
fi
[ -n "$uri" ] || fail "finding the Debian archive address in the apt configuration"

rm -rf "$WORK"
mkdir -p "$WORK/lists/partial" "$WORK/src"
echo "deb-src [trusted=yes] $uri sid main" > "$WORK/sid-src.list"
APT_OPTS="-o Dir::Etc::sourcelist=$WORK/sid-src.list -o Dir::Etc::sourceparts=/dev/null -o Dir::State::Lists=$WORK/lists"
# shellcheck disable=SC2086
apt-get $APT_OPTS update -qq || fail "apt-get update of the unstable source list"
# shellcheck disable=SC2086
(cd "$WORK/src" && apt-get $APT_OPTS source --download-only raylib >/dev/null) || fail "apt-get source raylib"

orig=$(ls "$WORK"/src/raylib_*.orig.tar.* 2>/dev/null | head -n1)
[ -n "$orig" ] || fail "locating raylib's .orig tarball"
mkdir -p "$WORK/build"
tar -xf "$orig" -C "$WORK/build" || fail "unpacking $orig"
srcdir=$(find "$WORK/build" -mindepth 1 -maxdepth 1 -type d | head -n1)

cmake -S "$srcdir" -B "$WORK/build/out" -DPLATFORM=SDL -DBUILD_EXAMPLES=OFF \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" >/dev/null || fail "configuring raylib"
cmake --build "$WORK/build/out" -j"$(nproc)" >/dev/null || fail "building raylib"
as_root cmake --install "$WORK/build/out" >/dev/null || fail "installing raylib"
rm -rf "$WORK"
echo "install-deps: raylib $(raylib_version) installed in $PREFIX"
