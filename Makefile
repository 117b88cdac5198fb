# make run   installs what is missing, builds and starts the calculator
# make test  the same set-up, then every test: once plainly, once under
#            AddressSanitizer and UndefinedBehaviorSanitizer

BUILD      ?= build
BUILD_SAN  ?= build-asan
JOBS       ?= $(shell nproc)

RUN_PACKAGES  = cmake make g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev fonts-dejavu-core fonts-liberation2
TEST_PACKAGES = $(RUN_PACKAGES) xvfb xauth openbox wmctrl xdotool x11-utils clang libclang-rt-14-dev

.PHONY: run test deps-run deps-test build build-san check check-san fuzz help-pages clean

run: deps-run build
	./$(BUILD)/quorvane

test: deps-test build build-san check check-san

deps-run:
	@sh tools/install-packages.sh $(RUN_PACKAGES)

deps-test:
	@sh tools/install-packages.sh $(TEST_PACKAGES)

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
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
	sh tests/fuzz/run-fuzz.sh $(FUZZ_SECONDS)

# Draws the six help pages again from the real main window.
help-pages: deps-run
	sh tools/help-pages/regenerate.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(BUILD_SAN)
