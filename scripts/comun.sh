# Sourced by the install scripts (which define fail and as_root).

# Installs the Debian packages of the list that are not installed yet.
#   install_packages NAME PACKAGE...
install_packages() {
    name=$1
    shift
    missing=""
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    [ -n "$missing" ] || return 0
    echo "$name: installing Debian packages:$missing"
    export DEBIAN_FRONTEND=noninteractive
    as_root apt-get update -qq || fail "apt-get update"
    # shellcheck disable=SC2086
    as_root apt-get install -y -qq --no-install-recommends $missing >/dev/null || fail "apt-get install$missing"
}

# Unpacks raylib's source from Debian's unstable source package into a folder
# and prints the unpacked tree's path. The archive address comes from this
# machine's own apt configuration.
#   raylib_source WORKDIR
raylib_source() {
    work=$1
    uri=$(grep -hE '^[[:space:]]*URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null \
            | awk '{print $2}' | grep -v security | head -n1 || true)
    if [ -z "$uri" ]; then
        uri=$(grep -hE '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null \
            | grep -v security | awk '{for(i=2;i<=NF;i++) if ($i ~ /^[a-z]+:\/\//) {print $i; exit}}' | head -n1 || true)
    fi
    [ -n "$uri" ] || fail "finding the Debian archive address in the apt configuration"

    rm -rf "$work"
    mkdir -p "$work/lists/partial" "$work/src"
    echo "deb-src [trusted=yes] $uri sid main" > "$work/sid-src.list"
    apt_opts="-o Dir::Etc::sourcelist=$work/sid-src.list -o Dir::Etc::sourceparts=/dev/null -o Dir::State::Lists=$work/lists"
    # shellcheck disable=SC2086
    apt-get $apt_opts update -qq >&2 || fail "apt-get update of the unstable source list"
    # shellcheck disable=SC2086
    (cd "$work/src" && apt-get $apt_opts source --download-only raylib >/dev/null 2>&1) || fail "apt-get source raylib"

    orig=$(ls "$work"/src/raylib_*.orig.tar.* 2>/dev/null | head -n1)
    [ -n "$orig" ] || fail "locating raylib's .orig tarball"
    mkdir -p "$work/build"
    tar -xf "$orig" -C "$work/build" || fail "unpacking $orig"
    find "$work/build" -mindepth 1 -maxdepth 1 -type d | head -n1
}
