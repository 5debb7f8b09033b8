# RavoVEV — the two commands of a fresh Debian 12 machine:
#   make run    install what is missing, build, start the program with the demo project
#   make test   install what is missing, build, run every test (CTest's summary last)
# Further targets: build, install, deb, sanitize-test, bench, fuzz, catalogue, icons, helpdocs, clean.

BUILD      ?= build
JOBS       ?= 2
GENERATOR  := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

# Debian packages the build, the tests and the program need (by name).
PACKAGES := cmake g++ make ninja-build pkg-config ccache \
            libgtest-dev libgmock-dev libbenchmark-dev \
            qt6-base-dev libjpeg62-turbo-dev libxlsxwriter-dev libdxflib-dev \
            fonts-liberation2 qpdf poppler-utils unrtf python3 python3-openpyxl python3-pil python3-ezdxf \
            xvfb xauth xdotool desktop-file-utils xdg-utils shared-mime-info libfile-mimeinfo-perl lintian dpkg-dev

DEMO := examples/demo_de.nuro
# `make install` puts the program under PREFIX, staged below DESTDIR when that is set.
PREFIX     ?= /usr/local
DESTDIR    ?=

.PHONY: deps configure build run test install deb sanitize-test bench fuzz catalogue icons helpdocs clean

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing Debian packages:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
	  $$SUDO apt-get update && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: build
	./tools/run-program.sh $(BUILD) $(DEMO)

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# Binaries into $(PREFIX)/bin, resources into $(PREFIX)/share/ravovev/, desktop entry,
# MIME type, icons and manual pages where the desktop and man look for them.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package ravovev_<version>-1_<arch>.deb in $(BUILD)/, checked with lintian.
deb: build
	cd $(BUILD) && cpack -G DEB
	@if command -v lintian >/dev/null 2>&1; then \
	  lintian --fail-on error $(BUILD)/ravovev_*.deb; \
	else echo "lintian is missing: the package was not checked"; fi

# The unit tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize-test: deps
	cmake -S . -B $(BUILD)-asan $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DRAVOVEV_SANITIZE=ON -DRAVOVEV_GUI=OFF
	cmake --build $(BUILD)-asan -j$(JOBS)
	cd $(BUILD)-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j$(JOBS) -R '^unit_'

bench: deps
	cmake -S . -B $(BUILD)-bench $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DRAVOVEV_BENCH=ON -DRAVOVEV_TESTS=OFF
	cmake --build $(BUILD)-bench -j$(JOBS)
	@echo "Benchmarks are in $(BUILD)-bench/bench/"

fuzz: deps
	@command -v clang++ >/dev/null || { apt-get install -y clang libclang-rt-14-dev; }
	CXX=clang++ cmake -S . -B $(BUILD)-fuzz $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRAVOVEV_FUZZ=ON -DRAVOVEV_GUI=OFF -DRAVOVEV_TESTS=OFF
	cmake --build $(BUILD)-fuzz -j$(JOBS)

# Regenerates the shipped catalogue, symbols, pictures and tender texts.
catalogue:
	@dpkg-query -W -f='$${Status}' python3-pil 2>/dev/null | grep -q "install ok installed" || \
	  { apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y python3-pil; }
	python3 tools/catalogue/generate.py

# Redraws the window's icons (resources/icons/<objectName>.png).
icons:
	@dpkg-query -W -f='$${Status}' python3-pil 2>/dev/null | grep -q "install ok installed" || \
	  { apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y python3-pil; }
	python3 tools/icons/generate.py

# Retakes the window's screenshots under Xvfb and rewrites the help documents in
# resources/help from tools/helpdocs/texts (commit the result).
helpdocs: configure
	cmake --build $(BUILD) -j$(JOBS) --target ravovev helpdocs_tool
	tools/helpdocs/screenshots.sh $(BUILD)
	cmake --build $(BUILD) --target helpdocs

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-bench $(BUILD)-fuzz
