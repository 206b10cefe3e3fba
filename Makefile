# Korvelin: `make run` and `make test` do all set-up on a fresh Debian 12 machine.

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_JOBS  ?= 4
WALK_SEED  ?= 1
SOAK_INPUTS ?= 10000
JOBS       ?= $(shell nproc)
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Debian packages the build, the tests and the benchmarks need.
PACKAGES := g++ cmake make pkg-config liballegro4-dev liberfa-dev libgtest-dev libgmock-dev \
            libbenchmark-dev xvfb xauth xdotool imagemagick x11-apps x11-utils \
            clang libclang-rt-14-dev python3
# Debian packages the data converters read (make data only).
DATA_PACKAGES := kstars-data

.PHONY: all deps data-deps build build-asan build-fuzz run test test-unit test-ui fuzz soak bench data clean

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

deps:
	$(call install_missing,$(PACKAGES))

data-deps:
	$(call install_missing,$(DATA_PACKAGES))

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKORVELIN_SANITIZE=ON -DKORVELIN_BENCH=OFF >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target unit_tests korvelin korvelin_data make_places

# The fuzz harnesses (fuzz/), built with clang and libFuzzer.
build-fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKORVELIN_FUZZ=ON -DKORVELIN_BENCH=OFF >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_harnesses

# Every harness for FUZZ_SECONDS from the seeds cut from data/.
fuzz: build-fuzz
	sh fuzz/run_fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_JOBS)

# After the program's own message, say when the reason is that no X
# display could be reached.
run: build
	@cd $(BUILD) && ./korvelin $(ARGS) || { status=$$?; \
	  if [ -z "$${DISPLAY:-}" ]; then printf '\nmake run: no X display found (DISPLAY is not set)\n'; \
	  elif ! xdpyinfo >/dev/null 2>&1; then \
	    printf '\nmake run: no X display found (DISPLAY=%s cannot be reached)\n' "$$DISPLAY"; fi; \
	  exit $$status; }

# Unit tests first (plain, then under the sanitizers), then the whole
# program under Xvfb, a short random walk through the program built with
# the sanitizers, and every fuzz harness for a few seconds.
test: build build-asan build-fuzz
	cd $(BUILD) && ctest -L unit -j $(JOBS) --output-on-failure
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0 ctest -L unit -j $(JOBS) --output-on-failure
	cd $(BUILD) && ctest -L ui -j 4 --output-on-failure
	python3 tools/random_walk.py $(ASAN_BUILD)/korvelin $(ASAN_BUILD)/walk --inputs 1000 --seed $(WALK_SEED)
	FUZZ_SEED=1 sh fuzz/run_fuzz.sh $(FUZZ_BUILD) 10 $(FUZZ_JOBS)

# The long random walk (a fresh seed each time unless WALK_SEED is given
# on the command line).
soak: build-asan
	python3 tools/random_walk.py $(ASAN_BUILD)/korvelin $(ASAN_BUILD)/soak --inputs $(SOAK_INPUTS) \
	  $(if $(filter command line,$(origin WALK_SEED)),--seed $(WALK_SEED))

bench: build
	$(BUILD)/korvelin_bench

# Rebuilds every file in data/ from its Debian source packages (installed
# first when missing: DATA_PACKAGES here, the star sources by their script).
data: build data-deps
	$(BUILD)/tools/make_fonts data/devu.dat
	$(BUILD)/tools/kvldat_convert data/kvldat.bin
	sh tools/rebuild_star_catalogues.sh $(BUILD)
	$(BUILD)/tools/make_sample_skin data
	$(BUILD)/tools/make_star_images data
	$(BUILD)/tools/make_places data
	python3 tools/make_constellation_tables.py
	$(BUILD)/tools/make_help tools/help/korvelin.txt data/korvelin.hlp

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
