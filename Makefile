# The two set-up commands: `make run` and `make test`. Either one alone prepares a fresh
# Debian machine (scripts/install-deps), configures, builds and then runs or tests.
BUILD       ?= build
JOBS        ?= $(shell nproc)
FUZZ_SECONDS ?= 60
PREFIX      ?= /usr/local

.PHONY: all deps configure build run test test-asan fuzz bench install uninstall clean

all: build

deps:
	@scripts/install-deps --check || scripts/install-deps

configure: deps
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-demo $(BUILD)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-asan: deps
	@test -f build-asan/build.ninja || cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DS01_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

fuzz: deps
	@test -f build-fuzz/build.ninja || CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DS01_FUZZ=ON
	cmake --build build-fuzz --target fuzzers -j $(JOBS)
	scripts/run-fuzz build-fuzz $(FUZZ_SECONDS)

bench: build
	@scripts/install-deps --bench --check || scripts/install-deps --bench
	scripts/run-bench $(BUILD)

# The desktop's caches of file types and launchers under PREFIX, rebuilt when their tools are there.
refresh-desktop = if command -v update-mime-database >/dev/null; then update-mime-database $(PREFIX)/share/mime; fi; \
	if command -v update-desktop-database >/dev/null; then update-desktop-database $(PREFIX)/share/applications; fi

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)
	@$(refresh-desktop)

# Removes what the last install from $(BUILD) put in place (its list is $(BUILD)/install_manifest.txt).
uninstall:
	@test -f $(BUILD)/install_manifest.txt || { echo "no install from $(BUILD) to remove"; exit 1; }
	xargs -d '\n' rm -f < $(BUILD)/install_manifest.txt
	rm -f $(BUILD)/install_manifest.txt
	@$(refresh-desktop)

clean:
	rm -rf $(BUILD) build-asan build-fuzz
