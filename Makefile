# `make run` and `make test` do the whole set-up on a fresh Debian machine:
# install the missing packages, configure, build. A second run does nothing more.

PACKAGES := cmake ninja-build pkgconf g++ clang libclang-rt-14-dev \
            qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev \
            libgtest-dev libgmock-dev libbenchmark-dev libphonenumber-dev libprotobuf-dev \
            xvfb xauth x11-utils xdotool imagemagick openbox \
            fonts-liberation2 fonts-dejavu-core

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
STAMP := build/.packages

.PHONY: setup run test bench asan fuzz screenshots clean

setup: build/dev/build.ninja
	cmake --build --preset dev

$(STAMP): Makefile
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing: $$missing"; \
	    $(SUDO) apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi
	@mkdir -p build && touch $@

build/dev/build.ninja: $(STAMP)
	cmake --preset dev

build/asan/build.ninja: $(STAMP)
	cmake --preset asan

build/release/build.ninja: $(STAMP)
	cmake --preset release

build/fuzz/build.ninja: $(STAMP)
	cmake --preset fuzz

run: setup
	./build/dev/app/ternavel

test: setup
	ctest --preset dev

asan: build/asan/build.ninja
	cmake --build --preset asan
	ctest --preset asan

fuzz: build/fuzz/build.ninja
	cmake --build --preset fuzz
	./build/fuzz/tests/renumber/fuzz/fuzz_pipeline -max_total_time=$${FUZZ_SECONDS:-60} \
	    -max_len=64 tests/renumber/fuzz/corpus

bench: build/release/build.ninja
	cmake --build --preset release
	@for b in $$(find build/release/bench -type f -executable -name 'bench_*' | sort); do echo "== $$b"; $$b || exit 1; done

screenshots: setup
	./tools/screenshots.sh

clean:
	rm -rf build
