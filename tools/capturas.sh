#!/bin/sh
# Pictures to look at after changing resources/: a screenshot of every level in
# both map looks and both player skins, the screens around the levels at three
# window sizes, the boss level, and a contact sheet of every picture,
# in tests/out/capturas/. Uses the game's test build (make build) in a hidden
# window.
set -eu
cd "$(dirname "$0")/.."
make build >/dev/null
mkdir -p build/home
cp tests/audio_nulo.asoundrc build/home/.asoundrc
HOME="$PWD/build/home" xvfb-run -a -s "-screen 0 1920x1080x24" build/spumora_tests \
    --gtest_also_run_disabled_tests --gtest_filter='Capturas.*' >/dev/null
ls tests/out/capturas/
