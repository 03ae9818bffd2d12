# make run: set up, build and start the game.  make test: set up, build and run every test.
# make package: a Debian package.  make install, make uninstall: the game under /usr/local.
# fonts-liberation gives the labels the metrics of the fonts they name; xdg-utils opens the About window's
# licence and mail links; appstream, desktop-file-utils and man-db check the desktop files and manual pages;
# dpkg-dev and file let CPack find the package's dependencies; locales holds the source from which the tests
# build a locale that writes numbers with a decimal comma. qt6-svg-dev writes plans and pictures as SVG;
# poppler-utils renders PDF plans in the tests.
PACKAGES := cmake g++ make qt6-base-dev qt6-svg-dev libgtest-dev libbenchmark-dev fonts-liberation xdg-utils \
  appstream desktop-file-utils man-db dpkg-dev file locales poppler-utils
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS := $(shell nproc)
# CI builds with warnings as errors.
WERROR := $(if $(CI),ON,OFF)
CONFIGURE := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXMERE_WERROR=$(WERROR)

.PHONY: deps configure build run test test-plain test-sanitize test-thread bench package install uninstall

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

test: test-plain test-sanitize test-thread

test-plain: build
	ctest --test-dir build --output-on-failure -j$(JOBS)

test-sanitize: deps
	cmake -S . -B build-sanitize $(CONFIGURE) -DVEXMERE_SANITIZE=ON
	cmake --build build-sanitize -j$(JOBS)
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan_suppressions.txt ctest --test-dir build-sanitize --output-on-failure -j$(JOBS)

# The maze core's tests, whose search runs on several threads, under ThreadSanitizer.
test-thread: deps
	cmake -S . -B build-thread $(CONFIGURE) -DVEXMERE_TSAN=ON
	cmake --build build-thread -j$(JOBS)
	ctest --test-dir build-thread --output-on-failure -j$(JOBS)

bench: build
	./build/bench/vexmere-bench
	./build/bench/vexmere-search-bench

# build-package/vexmere_<version>_<arch>.deb, installing under /usr with the programs in /usr/games, where
# Debian keeps those of its games section, and without the tests and benchmarks.
package: deps
	cmake -S . -B build-package $(CONFIGURE) -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
	  -DBUILD_TESTING=OFF -DVEXMERE_BENCHMARKS=OFF
	cmake --build build-package -j$(JOBS) --target package

install: build
	$(SUDO) cmake --install build

uninstall:
	$(SUDO) cmake --build build --target uninstall
