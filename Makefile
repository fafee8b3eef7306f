# Spumora — the two commands a player or maintainer needs are `make run` and
# `make test`; both install whatever is missing first.
BUILD      ?= build
BUILD_SAN  ?= build-san
BUILD_WEB  ?= build-web
JOBS       ?= $(shell nproc)
MAKEFLAGS  += --no-print-directory
# Without a display, anything that opens a window runs under a virtual one.
XRUN       := $(if $(DISPLAY),,xvfb-run -a -s "-screen 0 1920x1080x24")

.PHONY: all deps build build-san run test check test-normal test-san assets bench soak fuzz clean install package partner replays \
	web serve-web test-web bench-web serve-online

all: build

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)

build-san: deps
	@cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DSPUMORA_SANITIZE=ON >/dev/null
	@cmake --build $(BUILD_SAN) -j$(JOBS)

run: build
	./$(BUILD)/spumora

# Installs the game under PREFIX (default /usr/local), below DESTDIR when set:
# executable in games/, data in share/games/spumora, menu entry, icons.
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, in $(BUILD)/paquete/.
package: build
	cd $(BUILD) && cpack

test: check test-normal test-san

# Static analysis of the game's code: any error-level finding fails (a few
# seconds). Findings that are not faults are listed, with why, in tests/cppcheck.supp.
check: deps
	@cppcheck --std=c++17 --language=c++ -I src --error-exitcode=1 --quiet \
	  --suppressions-list=tests/cppcheck.supp src/ && echo "check: cppcheck clean"

# The tests get a HOME whose sound configuration is a null device, so the
# audio paths run as with a sound card (tests/audio_nulo.asoundrc).
test-normal: build
	@mkdir -p $(BUILD)/home && cp tests/audio_nulo.asoundrc $(BUILD)/home/.asoundrc
	cd $(BUILD) && HOME=$(CURDIR)/$(BUILD)/home $(XRUN) ctest --output-on-failure

SAN_ENV = HOME=$(CURDIR)/$(BUILD_SAN)/home ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

test-san: build-san
	@mkdir -p $(BUILD_SAN)/home && cp tests/audio_nulo.asoundrc $(BUILD_SAN)/home/.asoundrc
	cd $(BUILD_SAN) && $(SAN_ENV) $(XRUN) ctest --output-on-failure

# An hour of game time of random play in the sanitizer build (the test run
# plays ten minutes of it). SOAK_FRAMES sets the length, SPUMORA_SEMILLA
# repeats the keys of an earlier run (each run prints its seed).
SOAK_FRAMES ?= 216000
soak: build-san
	@mkdir -p $(BUILD_SAN)/home && cp tests/audio_nulo.asoundrc $(BUILD_SAN)/home/.asoundrc
	$(SAN_ENV) SPUMORA_RESISTENCIA_FRAMES=$(SOAK_FRAMES) \
	  $(XRUN) $(BUILD_SAN)/spumora_tests --gtest_filter=Resistencia.*

# Speed and memory against their targets (Google Benchmark, optimised build);
# ends with a table for docs/performance.md. It runs without a sound device,
# as on a machine without a sound card: the null device of the tests would
# keep one core busy mixing as fast as it can.
bench: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j$(JOBS) --target spumora_bench
	@mkdir -p $(BUILD)/home_bench
	HOME=$(CURDIR)/$(BUILD)/home_bench $(XRUN) $(BUILD)/spumora_bench

# Both players the smart computer partner, 20 seeded games unpaced and
# undrawn (not part of `make test`); the table goes to docs/companero.md.
partner: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j$(JOBS) --target spumora_partidas
	@mkdir -p $(BUILD)/home && cp tests/audio_nulo.asoundrc $(BUILD)/home/.asoundrc
	HOME=$(CURDIR)/$(BUILD)/home $(XRUN) $(BUILD)/spumora_partidas

# Records again the replays the tests play back (tests/repeticiones/) and the
# title's demo (resources/demo/): the computer plays both players from fixed
# seeds. Only when the game's play changed on purpose; say so in the commit.
replays: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j$(JOBS) --target spumora_grabar
	@mkdir -p tests/repeticiones resources/demo
	$(XRUN) $(BUILD)/spumora_grabar

assets:
	@scripts/install-deps.sh assets
	@cmake -S tools -B tools/build -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build tools/build -j$(JOBS)
	@tools/generar.sh
	@tools/build/sonido --medir

# Fuzzing (not part of `make test`, which replays the kept corpus): ten minutes
# per target by default; inputs with new coverage are merged into tests/fuzz/.
FUZZ_SECONDS ?= 600
BUILD_FUZZ   ?= build-fuzz
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(BUILD_FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPUMORA_FUZZ=ON >/dev/null
	@cmake --build $(BUILD_FUZZ) -j$(JOBS) --target fuzz_ini fuzz_mapa fuzz_paquete fuzz_repeticion
	@for t in ini mapa paquete repeticion; do \
	  rm -rf $(BUILD_FUZZ)/corpus_$$t && mkdir -p $(BUILD_FUZZ)/corpus_$$t && cp tests/fuzz/corpus_$$t/* $(BUILD_FUZZ)/corpus_$$t/; \
	  echo "fuzz: $$t for $(FUZZ_SECONDS) s"; \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  $(XRUN) $(BUILD_FUZZ)/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -print_final_stats=1 \
	    -artifact_prefix=$(BUILD_FUZZ)/ $(BUILD_FUZZ)/corpus_$$t || exit 1; \
	  $(BUILD_FUZZ)/fuzz_$$t -merge=1 tests/fuzz/corpus_$$t $(BUILD_FUZZ)/corpus_$$t >/dev/null 2>&1; \
	done

# The rooms and relay server for online games (Ctrl+C stops). It listens on
# 127.0.0.1 unless ONLINE_HOST says otherwise (0.0.0.0: every interface).
ONLINE_PORT ?= 8765
ONLINE_HOST ?= 127.0.0.1
serve-online: deps
	node server/principal.mjs --port $(ONLINE_PORT) --host $(ONLINE_HOST)

# The browser build: the same game compiled by Emscripten into a page in
# $(BUILD_WEB)/pagina (index.html, .js, .wasm and .data). scripts/install-web-deps.sh
# installs Emscripten, Chromium and puppeteer-core and builds raylib for the
# web once per machine.
WEB_ENV  = NODE_PATH=/usr/share/nodejs
WEB_PORT ?= 8000
web: deps
	@scripts/install-web-deps.sh
	@$(WEB_ENV) emcmake cmake -S . -B $(BUILD_WEB) -DCMAKE_BUILD_TYPE=Release >/dev/null 2>&1 || $(WEB_ENV) emcmake cmake -S . -B $(BUILD_WEB)
	@$(WEB_ENV) cmake --build $(BUILD_WEB) -j$(JOBS)
	@echo "web: the page is in $(BUILD_WEB)/pagina"

serve-web: web
	@echo "serve-web: open http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops)"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(BUILD_WEB)/pagina

# The page in headless Chromium (puppeteer-core), checked by screenshots
# (left in $(BUILD_WEB)/capturas) and the browser's console.
test-web: web
	node tests/web/prueba.mjs $(BUILD_WEB)/pagina $(BUILD_WEB)/capturas

# First frame, frame times over a minute of play and download size, for
# docs/performance.md.
bench-web: web
	node bench/web.mjs $(BUILD_WEB)/pagina

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_FUZZ) $(BUILD_WEB) tools/build
