# Shell helpers for the checks that drive the real executable on the X
# display from outside, as a player would. Sourced; the caller sets `dir`
# (scratch folder) and may set `pid`, and traps its own clean-up.

falla() {
    echo "FAIL: $*"
    [ -f "$dir/out.txt" ] && { echo "--- stdout"; head -20 "$dir/out.txt"; }
    [ -f "$dir/err.txt" ] && { echo "--- stderr"; grep -v '^ALSA' "$dir/err.txt" | tail -30; }
    if [ -n "${pid:-}" ] && kill -0 "$pid" 2>/dev/null; then echo "(the game was still running)"; fi
    exit 1
}

# Starts the command in the background and waits for its window titled
# Spumora (sets pid and ventana). On a loaded machine the display may now and
# then refuse a connection: the game then cannot open its window and ends at
# once. That says nothing about the game, so it is started again (at most
# three times, each failure shown).
arrancar() {
    ventana=""
    for intento in 1 2 3; do
        "$@" >"$dir/out.txt" 2>"$dir/err.txt" &
        pid=$!
        for _ in $(seq 1 300); do
            ventana=$(xwininfo -root -tree 2>/dev/null | awk '$2 == "\"Spumora\":" {print $1; exit}')
            [ -n "$ventana" ] && break 2
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        echo "note: no window on attempt $intento; standard error:"
        grep -v '^ALSA' "$dir/err.txt" | tail -10
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        pid=""
    done
    [ -n "$ventana" ] || { xwininfo -root -tree | head -30; falla "no window titled Spumora"; }
    xdotool windowactivate --sync "$ventana" 2>/dev/null || xdotool windowfocus --sync "$ventana"
    sleep 0.5
}

# A key held for a few frames, as a finger does: a tap shorter than a frame
# can fall between two frames.
tecla() {
    xdotool keydown --window "$ventana" "$1"
    sleep "${2:-0.15}"
    # ESCAPE closes the window before its key comes up.
    xdotool keyup --window "$ventana" "$1" 2>/dev/null
    sleep 0.3
}

clic() {
    xdotool mousemove --window "$ventana" "$1" "$2"
    sleep 0.1
    xdotool mousedown 1
    sleep 0.15
    xdotool mouseup 1
    sleep 0.4
}

# ESCAPE twice (the title asks at the first), then the exit status must be 0.
cerrarConEscape() {
    tecla Escape
    tecla Escape
    for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    wait "$pid"
    rc=$?
    pid=""
    [ "$rc" -eq 0 ] || falla "exit status $rc after ESCAPE"
}
