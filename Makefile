# SPDX-License-Identifier: GPL-3.0-or-later
# The whole set-up on a fresh Debian 12 machine: `make run` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
PREFIX     ?= /usr/local

.PHONY: all deps build run test test-normal test-asan test-tsan bench fuzz fuzz-build format clean \
        install uninstall package screenshots

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) $(CMAKE_ARGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/tonalia $(ARGS)

test: deps
	$(MAKE) test-normal
	$(MAKE) test-asan

test-normal: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The sanitizer builds: -O1 with line tables only compiles and runs faster than -O0 -g, and the
# reports still name file and line.
SANITIZER_CMAKE_ARGS = -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCMAKE_C_FLAGS_DEBUG="-O1 -g1"

$(ASAN_BUILD)/build.ninja:
	cmake -S . -B $(ASAN_BUILD) $(SANITIZER_CMAKE_ARGS) -DTONALIA_SANITIZE=ON

test-asan: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# ThreadSanitizer over the suites where threads meet (CD reader, GStreamer streaming, bus and
# open threads, the UI thread): the device, core and unit tests, listed in cmake/tests.cmake.
# Only those suites are built (target tsan_suites, with the media they play); the program, the
# windows' suites and the benchmarks are not.
$(TSAN_BUILD)/build.ninja:
	cmake -S . -B $(TSAN_BUILD) $(SANITIZER_CMAKE_ARGS) -DTONALIA_TSAN=ON

test-tsan: deps $(TSAN_BUILD)/build.ninja
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target tsan_suites
	cd $(TSAN_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	cmake --build $(BUILD) -j $(JOBS) --target bench_targets
	bench/run-all $(BUILD)

# make fuzz [FUZZ_SECONDS=60]: each fuzz target for that long on its seeds and regressions.
# make fuzz-build only compiles them (CI does, so their lists of sources stay whole).
FUZZ_SECONDS ?= 60
fuzz: fuzz-build
	scripts/run-fuzz build-fuzz $(FUZZ_SECONDS)

fuzz-build: deps
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTONALIA_FUZZ=ON \
	    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
	cmake --build build-fuzz -j $(JOBS) --target fuzz_targets

# make install [PREFIX=/usr/local] [DESTDIR=...]; make uninstall removes what it installed.
# The list (with DESTDIR, which CMake's manifest leaves out) is kept apart from that manifest,
# which every later install, such as the tests', overwrites.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"
	awk -v stage="$(DESTDIR)" '{ print stage $$0 }' $(BUILD)/install_manifest.txt \
	    > $(BUILD)/installed-files.txt

uninstall:
	scripts/uninstall $(BUILD)/installed-files.txt

# The Debian packages, left here for apt install ./tonalia*.deb: tonalia_<version>_<arch>.deb
# and tonalia-data_<version>_all.deb (the demo disc). They are built as the distribution builds
# its own: in a folder of their own, with the flags dpkg-buildflags gives with all hardening on
# (CPPFLAGS folded into the compilers' flags, as debhelper does), and only what they carry.
# lintian then checks them: any error or warning fails the target; and they are made once more,
# which must give the same bytes (their time stamps are the changelog's date).
PACKAGE_BUILD ?= build-package

$(PACKAGE_BUILD)/build.ninja:
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=None \
	    -DCMAKE_C_FLAGS="$$(dpkg-buildflags --get CFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	    -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON

package: deps $(PACKAGE_BUILD)/build.ninja
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target package_contents
	rm -f $(PACKAGE_BUILD)/tonalia*.deb
	cd $(PACKAGE_BUILD) && cpack
	cp $(PACKAGE_BUILD)/tonalia*.deb .
	scripts/check-packages --made-again-from $(PACKAGE_BUILD) $(PACKAGE_BUILD)/tonalia*.deb

# The pictures of docs/screenshots/ (shown in the README), taken
# from the real program under a virtual X display.
screenshots: build
	scripts/make-screenshots $(BUILD) docs/screenshots
	scripts/make-titles-screenshot $(BUILD) docs/screenshots/main-looked-up-titles.png
	scripts/make-i18n-screenshots $(BUILD) docs/screenshots/i18n

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(PACKAGE_BUILD) build-fuzz
