# make run: set up, build and start the game.  make test: set up, build and run every test.
# fonts-liberation gives the labels the metrics of the fonts they name; xdg-utils opens the About window's
# licence and mail links.
PACKAGES := cmake g++ make qt6-base-dev libgtest-dev libbenchmark-dev fonts-liberation xdg-utils
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS := $(shell nproc)
# CI builds with warnings as errors.
WERROR := $(if $(CI),ON,OFF)
CONFIGURE := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXMERE_WERROR=$(WERROR)

.PHONY: deps build run test test-plain test-sanitize test-thread bench install

deps:
	@missing=$$(for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi

build: deps
	cmake -S . -B build $(CONFIGURE)
	cmake --build build -j$(JOBS)

run: build
	./build/vexmere

test: test-plain test-sanitize test-thread

test-plain: build
	ctest --test-dir build --output-on-failure -j$(JOBS)

test-sanitize: deps
	cmake -S . -B build-sanitize $(CONFIGURE) -DVEXMERE_SANITIZE=ON
	cmake --build build-sanitize -j$(JOBS)
	ctest --test-dir build-sanitize --output-on-failure -j$(JOBS)

# The maze core's tests, whose search runs on several threads, under ThreadSanitizer.
test-thread: deps
	cmake -S . -B build-thread $(CONFIGURE) -DVEXMERE_TSAN=ON
	cmake --build build-thread -j$(JOBS)
	ctest --test-dir build-thread --output-on-failure -j$(JOBS)

bench: build
	./build/bench/vexmere-bench

install: build
	$(SUDO) cmake --install build
