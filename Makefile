# Korvelin: `make run` and `make test` do all set-up on a fresh Debian 12 machine.

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_JOBS  ?= $(shell nproc)
WALK_SEED  ?= 1
SOAK_INPUTS ?= 10000
JOBS       ?= $(shell nproc)
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Debian packages building and running the program need (make run) ...
RUN_PACKAGES := g++ cmake make pkg-config liballegro4-dev liberfa-dev x11-utils
# ... and those the tests and the benchmarks add (make test).
TEST_PACKAGES := libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick \
                 x11-apps clang libclang-rt-14-dev python3 locales
# Debian packages the data converters read (make data only).
DATA_PACKAGES := kstars-data libboost-dev
# Debian packages the benchmark recipes of the README use beside
# build/korvelin_bench (make bench): bench/pyephem_compare.py and callgrind.
BENCH_PACKAGES := python3-ephem valgrind

.PHONY: all deps run-deps data-deps bench-deps build build-asan build-fuzz build-replay run test test-unit test-ui fuzz soak bench data clean

all: build

# Installs those of the packages given that are missing.
define install_missing
	@missing=""; for p in $(1); do \
	  dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi
endef

run-deps:
	$(call install_missing,$(RUN_PACKAGES))

deps:
	$(call install_missing,$(RUN_PACKAGES) $(TEST_PACKAGES))

data-deps:
	$(call install_missing,$(DATA_PACKAGES))

bench-deps:
	$(call install_missing,$(BENCH_PACKAGES))

# The program, its tools and (where GoogleTest and Google Benchmark are
# installed) the unit tests and the benchmarks; make test requires them.
build: run-deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(TEST_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKORVELIN_SANITIZE=ON -DKORVELIN_BENCH=OFF \
	  -DKORVELIN_TESTS=ON >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target unit_tests korvelin korvelin_data make_places kvldat_convert

# The fuzz harnesses (fuzz/), built with clang and libFuzzer.
build-fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKORVELIN_FUZZ=ON -DKORVELIN_BENCH=OFF >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_harnesses

# The fuzz harnesses again, without the sanitizers: each corpus is run
# through them once more under the C library's heap checks.
build-replay: build
	cmake --build $(BUILD) -j $(JOBS) --target fuzz_replays

# Every harness for FUZZ_SECONDS from the seeds cut from data/ and the
# files in fuzz/corpus/, then its corpus under the heap checks.
fuzz: build-fuzz build-replay
	sh fuzz/run_fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_JOBS) $(BUILD)

# After the program's own message, say when the reason is that no X
# display could be reached.
run: build
	@cd $(BUILD) && ./korvelin $(ARGS) || { status=$$?; \
	  if [ -z "$${DISPLAY:-}" ]; then printf '\nmake run: no X display found (DISPLAY is not set)\n'; \
	  elif ! xdpyinfo >/dev/null 2>&1; then \
	    printf '\nmake run: no X display found (DISPLAY=%s cannot be reached)\n' "$$DISPLAY"; fi; \
	  exit $$status; }

# Every test: the packages they need, the four builds, then the unit
# tests (plain and under the sanitizers), the whole-program tests under
# Xvfb, a short random walk through the sanitizer build and every fuzz
# harness for a few seconds, side by side, ending in one table
# (tests/run_all.sh).
test: export MAKE_TEST_STARTED := $(shell date +%s)
test:
	@$(MAKE) --no-print-directory deps
	@$(MAKE) --no-print-directory build build-asan build-fuzz build-replay TEST_FLAGS=-DKORVELIN_TESTS=ON
	@bash tests/run_all.sh $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WALK_SEED)

# One part of make test alone, on the plain build: the unit tests (no
# display needed), or the whole-program tests under Xvfb.
test-unit test-ui: deps
	@$(MAKE) --no-print-directory build TEST_FLAGS=-DKORVELIN_TESTS=ON
	cd $(BUILD) && ctest -L $(@:test-%=%) -j $(JOBS) --output-on-failure

# The long random walk (a fresh seed each time unless WALK_SEED is given
# on the command line).
soak: build-asan
	python3 tools/random_walk.py $(ASAN_BUILD)/korvelin $(ASAN_BUILD)/soak --inputs $(SOAK_INPUTS) \
	  $(if $(filter command line,$(origin WALK_SEED)),--seed $(WALK_SEED))

bench: deps bench-deps
	@$(MAKE) --no-print-directory build TEST_FLAGS=-DKORVELIN_TESTS=ON
	$(BUILD)/korvelin_bench

# Rebuilds every file in data/ from its Debian source packages (installed
# first when missing: DATA_PACKAGES here, the star sources by their script).
# The build comes after them: the database converter carries the asteroid
# table's orbits only where Boost.Odeint is installed.  EPOCH=JD brings
# the minor planets' elements to another epoch than the converter's
# standard one.
data: data-deps
	$(MAKE) build
	$(BUILD)/tools/make_fonts data/devu.dat
	$(BUILD)/tools/kvldat_convert $(if $(EPOCH),--epoch $(EPOCH)) data/kvldat.bin
	sh tools/rebuild_star_catalogues.sh $(BUILD)
	$(BUILD)/tools/make_sample_skin data
	$(BUILD)/tools/make_star_images data
	$(BUILD)/tools/make_places data
	python3 tools/make_constellation_tables.py
	$(BUILD)/tools/make_help tools/help/korvelin.txt data/korvelin.hlp

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
