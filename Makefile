# The two set-up commands: `make run` and `make test`. Either one alone prepares a fresh
# Debian machine (scripts/install-deps), configures, builds and then runs or tests.
# Build directories and flags come from CMakePresets.json: build/, build-asan/ and build-fuzz/.
JOBS        ?= $(shell nproc)
FUZZ_SECONDS ?= 60
PREFIX      ?= /usr/local

.PHONY: all deps configure build run test test-asan fuzz bench install uninstall clean

all: build

deps:
	@scripts/install-deps --check || scripts/install-deps

configure: deps
	@test -f build/build.ninja || cmake --preset default

build: configure
	cmake --build --preset default -j $(JOBS)

run: build
	@scripts/run-demo build

test: build
	ctest --preset default -j $(JOBS)

test-asan: deps
	@test -f build-asan/build.ninja || cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

fuzz:
	@scripts/install-deps --check --fuzz || scripts/install-deps --fuzz
	@test -f build-fuzz/build.ninja || cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	scripts/run-fuzz build-fuzz $(FUZZ_SECONDS)

bench:
	@scripts/install-deps --check --bench || scripts/install-deps --bench
	@cmake --preset default > /dev/null # finds Google Benchmark when it came after the first configure
	cmake --build --preset default -j $(JOBS)
	scripts/run-bench build

# The desktop's caches of file types and launchers under PREFIX, rebuilt when their tools are there.
refresh-desktop = if command -v update-mime-database >/dev/null; then update-mime-database $(PREFIX)/share/mime; fi; \
	if command -v update-desktop-database >/dev/null; then update-desktop-database $(PREFIX)/share/applications; fi

install: build
	cmake --install build --prefix $(PREFIX)
	@$(refresh-desktop)

# Removes what the last install from build put in place (its list is build/install_manifest.txt).
uninstall:
	@test -f build/install_manifest.txt || { echo "no install from build to remove"; exit 1; }
	xargs -d '\n' rm -f < build/install_manifest.txt
	rm -f build/install_manifest.txt
	@$(refresh-desktop)

clean:
	rm -rf build build-asan build-fuzz
