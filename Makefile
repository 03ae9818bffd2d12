# make run: set up, build and start the game.  make test: set up, build and run every test.
# make package: a Debian package.  make install, make uninstall: the game under /usr/local.
# make translations: bring translations/vexmere_*.ts up to date with the texts in the sources (lupdate).
# fonts-liberation gives the labels the metrics of the fonts they name; xdg-utils opens the About window's
# licence and mail links; appstream, desktop-file-utils and man-db check the desktop files and manual pages;
# dpkg-dev and file let CPack find the package's dependencies; locales holds the source from which the tests
# build a locale that writes numbers with a decimal comma. qt6-svg-dev writes plans, pictures and the icon as
# SVG; poppler-utils renders PDF plans in the tests. qt6-wayland lets the game open its window on a Wayland
# desktop natively. lintian and devscripts (its hardening-check) check the package. qt6-tools-dev and
# qt6-l10n-tools (lupdate, lrelease) make the translations, qt6-translations-l10n holds Qt's own, and
# fonts-droid-fallback gives the Japanese and Chinese texts the glyphs the tests measure them with.
PACKAGES := cmake g++ make qt6-base-dev qt6-svg-dev qt6-wayland libgtest-dev libbenchmark-dev fonts-liberation \
  xdg-utils appstream desktop-file-utils man-db dpkg-dev file locales poppler-utils lintian devscripts \
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-droid-fallback
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS := $(shell nproc)
# CI builds with warnings as errors.
WERROR := $(if $(CI),ON,OFF)
CONFIGURE := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXMERE_WERROR=$(WERROR)

.PHONY: deps configure build run test test-plain test-sanitize test-thread test-package bench package install \
  uninstall translations

deps:
	@missing=$$(for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi

configure: deps
	cmake -S . -B build $(CONFIGURE)

build: configure
	cmake --build build -j$(JOBS)

# Only the game: the tests and benchmarks wait for make test and make bench.
run: configure
	cmake --build build -j$(JOBS) --target vexmere
	./build/vexmere

# CI runs only make test, so it also makes the package and holds it to its checks.
test: test-plain test-sanitize test-thread test-package

# A test that hangs fails after this many seconds rather than holding up the whole run.
CTEST := ctest --output-on-failure -j$(JOBS) --timeout 900

test-plain: build
	$(CTEST) --test-dir build

test-sanitize: deps
	cmake -S . -B build-sanitize $(CONFIGURE) -DVEXMERE_SANITIZE=ON
	cmake --build build-sanitize -j$(JOBS)
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan_suppressions.txt $(CTEST) --test-dir build-sanitize

# The maze core's tests, whose search runs on several threads, under ThreadSanitizer.
test-thread: deps
	cmake -S . -B build-thread $(CONFIGURE) -DVEXMERE_TSAN=ON
	cmake --build build-thread -j$(JOBS)
	$(CTEST) --test-dir build-thread

test-package: package

bench: build
	./build/bench/vexmere-bench
	./build/bench/vexmere-search-bench

# build-package/vexmere_<version>_<arch>.deb, installing under /usr with the programs in /usr/games, where
# Debian keeps those of its games section, and without the tests and benchmarks. Built as Debian builds its
# packages, with the flags dpkg-buildflags gives for every hardening feature (CPPFLAGS joins the compile flags,
# since CMake reads none), and the two that Debian's newer dpkg adds on its own: stack clash protection, and
# control flow protection where the processor has it. Then cmake/check_package.sh holds the package to
# hardening-check and lintian, and fails on any finding.
PACKAGE_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package: deps
	rm -f build-package/vexmere_*.deb
	extra=-fstack-clash-protection; \
	case $$(dpkg-architecture -qDEB_HOST_ARCH) in amd64|i386) extra="$$extra -fcf-protection";; esac; \
	cmake -S . -B build-package $(CONFIGURE) -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
	  -DBUILD_TESTING=OFF -DVEXMERE_BENCHMARKS=OFF \
	  -DCMAKE_CXX_FLAGS="$$($(PACKAGE_FLAGS) CPPFLAGS) $$($(PACKAGE_FLAGS) CXXFLAGS) $$extra" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(PACKAGE_FLAGS) LDFLAGS)"
	cmake --build build-package -j$(JOBS) --target package
	cmake/check_package.sh build-package/vexmere_*.deb

# New texts come in unfinished, for Qt Linguist (linguist6) or an editor; texts gone from the sources go.
translations: configure
	cmake --build build --target update_translations

install: build
	$(SUDO) cmake --install build

uninstall:
	$(SUDO) cmake --build build --target uninstall
