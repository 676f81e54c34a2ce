# The two set-up commands: `make demo` and `make test`. Both install what is missing first.
# Under CI the ci preset (warnings as errors) builds into a folder of its own, so that a later default
# build does not inherit its settings; the browser suite and the size report run the harness it built.
PRESET := $(if $(filter true,$(CI)),ci,default)
BUILD := $(if $(filter true,$(CI)),build-ci,build)
export PLUMORA_BIN ?= $(CURDIR)/$(BUILD)/plumora
JOBS := $(shell nproc)

.PHONY: all deps build test test-unit test-browser test-asan test-windows fuzz demo bench bench-publish bench-browser size clean

all: build

deps:
	scripts/install-deps

build: deps
	cmake --preset $(PRESET)
	cmake --build $(BUILD) -j $(JOBS)

test-unit: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-browser: build
	npm run --silent test:browser

# The size goals fail the run like a test does.
test: test-unit test-browser
	scripts/size-report

test-asan: deps
	cmake --preset asan
	cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# The layers without Qt built for 64-bit Windows with MinGW-w64, and their tests run under Wine, in a
# Wine prefix of their own below build-windows/ that needs no display (and no session bus). One Wine
# server and its services serve the whole run and are stopped after it: services started by a test
# would hold its output open and keep CTest waiting.
WINE_ENV := env -u DISPLAY -u WAYLAND_DISPLAY WINEPREFIX=$(CURDIR)/build-windows/wine WINEDEBUG=-all \
  WINEDLLOVERRIDES=mscoree,mshtml= DBUS_SESSION_BUS_ADDRESS=disabled:
test-windows: deps
	cmake --preset windows -DPLUMORA_WERROR=$(if $(filter true,$(CI)),ON,OFF)
	cmake --build build-windows -j $(JOBS)
	@mkdir -p build-windows/wine && $(WINE_ENV) wineserver --persistent 2>/dev/null || true
	@$(WINE_ENV) wineboot </dev/null >/dev/null 2>&1
	@$(WINE_ENV) ctest --test-dir build-windows --output-on-failure -j $(JOBS); \
	  status=$$?; $(WINE_ENV) wineserver --kill; exit $$status

# Runs each fuzzer for FUZZ_TIME seconds on a scratch copy of its seed corpus, under the address and
# undefined-behaviour sanitizers. With the whole module instrumented, entropic scheduling's bookkeeping
# cost the widget-file fuzzer two thirds of its executions (6,800 against 18,700 in 30 s): it is off.
FUZZ_TIME ?= 60
FUZZERS := icon_map widget_file
# The widget-file fuzzer takes the archive's markers and lengths from a dictionary, and inputs of up
# to 16 KB: a widget file with a few tracks is larger than the default limit of the seeds' size.
FUZZ_FLAGS_widget_file := -dict=tests/fuzz/widget_file.dict -max_len=16384
fuzz: deps
	cmake --preset fuzz
	cmake --build build-fuzz -j $(JOBS) $(addprefix --target fuzz_,$(FUZZERS))
	@for f in $(FUZZERS); do \
	  rm -rf build-fuzz/corpus/$$f && mkdir -p build-fuzz/corpus && cp -r tests/fuzz/corpus/$$f build-fuzz/corpus/ && \
	  case $$f in widget_file) flags="$(FUZZ_FLAGS_widget_file)";; *) flags=;; esac; \
	  build-fuzz/fuzz_$$f -max_total_time=$(FUZZ_TIME) -entropic=0 -print_final_stats=1 $$flags build-fuzz/corpus/$$f \
	    2>build-fuzz/$$f.log; \
	  status=$$?; grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units)' build-fuzz/$$f.log | sed "s/^/$$f: /"; \
	  if [ $$status -ne 0 ]; then tail -n 40 build-fuzz/$$f.log; exit $$status; fi; \
	done

demo: build
	$(BUILD)/plumora demo --out out/demo

bench: build
	@for b in $(BUILD)/bench_*; do [ -x "$$b" ] && "$$b"; done

# Publishing at scale, this build beside the harness of revision BEFORE built in build-before/
# (about 150 MB of scratch files below PLUMORA_BENCH_DIR or the temporary folder).
BEFORE ?= fb1dc37
bench-publish: build
	rm -rf build-before && mkdir -p build-before/src && git archive $(BEFORE) | tar -x -C build-before/src
	cmake -S build-before/src -B build-before/build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLUMORA_BENCH=OFF
	cmake --build build-before/build -j $(JOBS) --target plumora plumora_module
	PLUMORA_BASELINE=$(CURDIR)/build-before/build/plumora $(BUILD)/bench_publish_at_scale

# Start-up beside two peers in headless chromium (the peers are installed for the benchmark
# only), then the first frame of long playlists.
bench-browser: build
	cd bench/browser && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error && node startup.mjs
	node bench/browser/playlist.mjs --floor
	node bench/browser/listener.mjs

size: build
	scripts/size-report

clean:
	rm -rf build build-ci build-asan build-fuzz build-windows build-before out
