# `make run` and `make test` do the whole set-up on a fresh Debian machine:
# install the missing packages, configure, build. A second run does nothing more.

PACKAGES := cmake ninja-build pkgconf g++ clang libclang-rt-dev \
            qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev libxcb1-dev libxcb-xinerama0-dev libwayland-dev wayland-protocols \
            libgtest-dev libgmock-dev libbenchmark-dev libphonenumber-dev libprotobuf-dev python3-phonenumbers \
            pybind11-dev python3-dev python3-pytest python3-numpy python3-pandas python3-dask python3-distributed \
            abi-dumper abi-compliance-checker universal-ctags \
            xvfb xauth x11-utils xdotool imagemagick librsvg2-bin openbox dbus at-spi2-core xclip \
            desktop-file-utils appstream groff-base strace locales-all libc-l10n \
            qt6-wayland weston xwayland xcompmgr xserver-xephyr \
            kwin-wayland plasma-wayland-protocols mutter pipewire wireplumber \
            gstreamer1.0-tools gstreamer1.0-pipewire gstreamer1.0-plugins-base gstreamer1.0-plugins-good \
            libglib2.0-bin wl-clipboard gnome-shell \
            fonts-liberation2 fonts-dejavu-core \
            qt6-translations-l10n qt6ct adwaita-qt6 python3-pyatspi

# Only the targets that work in fresh Debian systems need these (`make deb`,
# `make autopkgtest`, `make fresh-test`): what those systems need comes from
# Debian's mirror, the build dependencies from debian/control.
CHROOT_PACKAGES := debootstrap debian-archive-keyring dpkg-dev iproute2 git

# The Debian release those targets work for: this machine's unless named.
RELEASE ?= $(shell . /etc/os-release && echo $$VERSION_CODENAME)

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
comma := ,
# Root, keeping the settings that the fresh systems' scripts read.
AS_ROOT := $(if $(SUDO),sudo --preserve-env=CMAKE_BUILD_PARALLEL_LEVEL$(comma)DEB_JOBS$(comma)TERNAVEL_CHROOT_CACHE)
STAMP := build/.packages
CHROOT_STAMP := build/.chroot-packages

.PHONY: setup run test bench asan fuzz screenshots deb autopkgtest fresh-test fresh-bench clean

setup: build/dev/build.ninja
	cmake --build --preset dev

# Installs those of the packages $(1) that are missing.
define install-missing
	@missing=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing: $$missing"; \
	    $(SUDO) apt-get -o DPkg::Lock::Timeout=600 update -qq && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends $$missing; \
	fi
endef

$(STAMP): Makefile
	$(call install-missing,$(PACKAGES))
	@mkdir -p build && touch $@

$(CHROOT_STAMP): Makefile
	$(call install-missing,$(CHROOT_PACKAGES))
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

# Each target runs FUZZ_SECONDS (30); what it finds stays in build/, so the
# seeds stay the only corpus files in the tree.
FUZZ_ENGINE := pipeline cp1252
FUZZ_TOOLS := vcard csv text options
FUZZ_SEARCH := query
fuzz: build/fuzz/build.ninja
	cmake --build --preset fuzz
	@for t in $(FUZZ_ENGINE); do mkdir -p build/fuzz/corpus/$$t && ./build/fuzz/tests/renumber/fuzz/fuzz_$$t -artifact_prefix=build/fuzz/ \
	    -max_total_time=$${FUZZ_SECONDS:-30} -max_len=64 build/fuzz/corpus/$$t tests/renumber/fuzz/corpus || exit 1; done
	@for t in $(FUZZ_TOOLS); do mkdir -p build/fuzz/corpus/$$t && ./build/fuzz/tests/tools/fuzz/fuzz_$$t -artifact_prefix=build/fuzz/ \
	    -max_total_time=$${FUZZ_SECONDS:-30} -max_len=4096 build/fuzz/corpus/$$t tests/tools/fuzz/corpus/$$t || exit 1; done
	@for t in $(FUZZ_SEARCH); do mkdir -p build/fuzz/corpus/$$t && ./build/fuzz/tests/search/fuzz/fuzz_$$t -artifact_prefix=build/fuzz/ \
	    -max_total_time=$${FUZZ_SECONDS:-30} -max_len=256 build/fuzz/corpus/$$t tests/search/fuzz/corpus || exit 1; done

bench: build/release/build.ninja
	cmake --build --preset release
	@for b in $$(find build/release/bench -type f -executable -name 'bench_*' | sort); do echo "== $$b"; $$b || exit 1; done

screenshots: setup
	./tools/screenshots.sh

# The package of the last commit, built for RELEASE in a fresh build system
# that holds only its build dependencies, and passed by that release's
# lintian; then its installed-program tests, on a fresh minimal system.
deb: $(CHROOT_STAMP)
	$(AS_ROOT) tools/debian-package.sh $(RELEASE) build/deb/$(RELEASE)
	@echo "package in build/deb/$(RELEASE):" && ls build/deb/$(RELEASE)/*.deb

autopkgtest: $(CHROOT_STAMP)
	$(AS_ROOT) tools/debian-autopkgtest.sh $(RELEASE) build/deb/$(RELEASE)

# The README's test command on a fresh minimal RELEASE, from a clean clone.
fresh-test: $(CHROOT_STAMP)
	$(AS_ROOT) tools/fresh-machine-test.sh $(RELEASE)

# The benchmarks on the same fresh system, for each release's figures.
fresh-bench: $(CHROOT_STAMP)
	$(AS_ROOT) tools/fresh-machine-test.sh $(RELEASE) bench

clean:
	rm -rf build
