# SPDX-License-Identifier: GPL-3.0-or-later
# make run   installs what is missing, builds the calculator alone and starts it
# make test  the same set-up, then builds everything and runs every test: once
#            plainly, once under AddressSanitizer and UndefinedBehaviorSanitizer
# make deb   builds the Debian package quorvane_*.deb in the build folder
# make clean removes the build folders (the fuzzer's too) but keeps the grid saved in them

BUILD      ?= build
BUILD_SAN  ?= build-asan
BUILD_FUZZ ?= build-fuzz
JOBS       ?= $(shell nproc)

RUN_PACKAGES  = cmake make g++ pkgconf qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev libgmp-dev libxcb1-dev fonts-dejavu-core fonts-liberation2
# The ledger: its database (SQLite through Qt SQL) and its chart.
RUN_PACKAGES += libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev
# A whole book is read through SQLite's own interface, on Qt SQL's connection.
RUN_PACKAGES += libsqlite3-dev
# CPack's Debian generator reads the program's library needs with
# dpkg-shlibdeps (dpkg-dev), which calls file.
DEB_PACKAGES  = $(RUN_PACKAGES) dpkg-dev file
TEST_PACKAGES = $(DEB_PACKAGES) locales xvfb xauth openbox xfwm4 metacity wmctrl xdotool x11-utils x11-xkb-utils xclip tmux \
                clang libclang-rt-14-dev desktop-file-utils appstream valgrind
# Debian's own checker of the package that `make deb` builds.
TEST_PACKAGES += lintian
# Pictures of windows: what the end-to-end tests compare and wait for.
TEST_PACKAGES += imagemagick
# The main window read as a screen reader reads it: AT-SPI on a private D-Bus
# session, read from Python.
TEST_PACKAGES += dbus at-spi2-core python3-pyatspi
# Wayland sessions: a headless weston, with XWayland or alone, and Qt's
# Wayland platform.
TEST_PACKAGES += weston xwayland qt6-wayland
# The tests run under the users' Greek settings, and under English and German.
TEST_LOCALES  = $(shell grep -v '^\#' tests/locales.txt)

.PHONY: run test deb deps-run deps-test deps-deb configure program build build-san check check-san fuzz help-pages clean

run: deps-run program
	./$(BUILD)/quorvane

deb: deps-deb program
	cd $(BUILD) && cpack -G DEB

test: deps-test build build-san check check-san

deps-run:
	@sh tools/install-packages.sh $(RUN_PACKAGES)

deps-test:
	@sh tools/install-packages.sh $(TEST_PACKAGES)
	@sh tools/generate-locales.sh $(TEST_LOCALES)

deps-deb:
	@sh tools/install-packages.sh $(DEB_PACKAGES)

configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

program: configure
	cmake --build $(BUILD) -j $(JOBS) --target quorvane

build: configure
	cmake --build $(BUILD) -j $(JOBS)

build-san:
	cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON
	cmake --build $(BUILD_SAN) -j $(JOBS)

check:
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

check-san:
	cd $(BUILD_SAN) && ctest --output-on-failure -j $(JOBS)

# Feeds random bytes to the saved-grid reader for a bounded time (libFuzzer).
FUZZ_SECONDS ?= 60
fuzz: deps-test
	sh tests/fuzz/run-fuzz.sh $(FUZZ_SECONDS) $(BUILD_FUZZ)

# Draws the Greek Help pages again, the reference the built pages are compared with.
help-pages: deps-run
	sh tools/help-pages/regenerate.sh $(BUILD)

# The grid that `make run` saved beside the program stays.
clean:
	@for folder in $(BUILD) $(BUILD_SAN) $(BUILD_FUZZ); do \
	  if [ -d "$$folder" ]; then \
	    find "$$folder" -mindepth 1 -maxdepth 1 ! -name xKelt9.txt -exec rm -rf {} +; \
	    rmdir "$$folder" 2>/dev/null || true; \
	  fi; \
	done
