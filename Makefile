# Quor Desktop. `make run` opens the program against the fake back office;
# `make test` runs every test. Both install what they need first.

BUILD_DIR   ?= build
NATIVE_DIR  := $(BUILD_DIR)/native
JOBS        ?= $(shell nproc)
QUOR_WERROR ?= OFF
# Which service roots the page is built with (web/.env.<mode>): "production"
# keeps the back office's own; `make test` uses the fake back office with the
# test-only pages ("fake-backoffice"), `make run` the fake without them ("run").
WEB_MODE    ?= production
# The port `make run` starts the fake back office on (and builds the page for).
QUOR_FAKE_PORT ?= 8787

PREFIX      ?= /usr/local
DESTDIR     ?=
BINDIR      := $(PREFIX)/bin
# The web process extension: the program looks for it at ../lib/quor/web-process
# from the folder it runs from, so it moves with BINDIR.
EXTENSIONDIR := $(PREFIX)/lib/quor/web-process
APP_ID      := ar.com.quor.desktop

.PHONY: all deps build web native production-program run test test-native test-web test-e2e bench clean install uninstall FORCE

all: build

# deps.sh asks dpkg about every package, which takes seconds: it runs again
# only when it or a package list changed.
DEPS_DONE := $(BUILD_DIR)/deps-installed

deps: $(DEPS_DONE)

$(DEPS_DONE): scripts/deps.sh $(wildcard web/package-lock.json fake-backoffice/package-lock.json)
	bash scripts/deps.sh
	@mkdir -p $(@D) && touch $@

# What a shop runs: the window program and its web process extension. The
# tests (with quor-invoke and the fuzz target) and the benchmarks are outside
# CMake's default target, built by `make test` and `make bench`.
build: deps web native

# The page is built again only when one of its sources changed or it was last
# built for another mode (or, for `make run`, another port).
WEB_SOURCES := $(shell find web/src web/public web/index.html web/vite.config.ts web/package-lock.json \
  web/tsconfig.json $(wildcard web/.env.*) -type f 2>/dev/null)
WEB_BUILT   := $(BUILD_DIR)/web-built
WEB_FOR     := $(BUILD_DIR)/web-mode

web: $(WEB_BUILT)

$(WEB_BUILT): $(WEB_SOURCES) $(WEB_FOR)
	cd web && npx tsc -b && npx vite build --mode $(WEB_MODE)
	@touch $@

# Rewritten only when the mode differs from the last build's, so that make
# sees it change then and only then.
$(WEB_FOR): FORCE
	@mkdir -p $(@D)
	@echo '$(WEB_MODE) $(VITE_BFF_URL)' | cmp -s - $@ || echo '$(WEB_MODE) $(VITE_BFF_URL)' > $@

# cmake --build configures again by itself when a CMakeLists.txt changes.
native:
	@grep -qx 'QUOR_WERROR:BOOL=$(QUOR_WERROR)' $(NATIVE_DIR)/CMakeCache.txt 2>/dev/null || \
	  cmake -S native -B $(NATIVE_DIR) -DQUOR_WERROR=$(QUOR_WERROR) >/dev/null
	cmake --build $(NATIVE_DIR) -j $(JOBS) $(NATIVE_TARGETS)

# The window program, built again only when a native source or the page
# changed (a no-op `cmake --build` alone takes seconds).
NATIVE_SOURCES := $(shell find native/src native/tools native/CMakeLists.txt -type f 2>/dev/null)

$(BUILD_DIR)/quor: $(NATIVE_SOURCES) $(WEB_BUILT)
	@$(MAKE) --no-print-directory native NATIVE_TARGETS='--target quor'
	@touch $@

# The program as a shop gets it, for the end-to-end tests that run it over
# HTTPS under the back office's own host names (web/tests/e2e/production.test.mjs):
# the page built once more with the production roots, into a second asset
# table linked with the objects `quor` is made of (build/quor-production).
WEB_PRODUCTION := $(BUILD_DIR)/web-production-built

$(WEB_PRODUCTION): $(WEB_SOURCES)
	cd web && npx vite build --mode production --outDir $(abspath $(BUILD_DIR))/web-production
	@touch $@

production-program: $(WEB_PRODUCTION)
	@$(MAKE) --no-print-directory native NATIVE_TARGETS='--target quor-production'

# The page without its test-only pages, pointed at the fake back office on
# QUOR_FAKE_PORT; only the window program is built.
run: WEB_MODE = run
run: export VITE_BFF_URL = http://127.0.0.1:$(QUOR_FAKE_PORT)
run: export VITE_CORE_URL = http://127.0.0.1:$(QUOR_FAKE_PORT)
run: export VITE_BACKOFFICE_URL = http://127.0.0.1:$(QUOR_FAKE_PORT)
run: export VITE_ASSISTANT_URL = http://127.0.0.1:$(QUOR_FAKE_PORT)
run: export VITE_IMAGE_STORE_URL = http://127.0.0.1:$(QUOR_FAKE_PORT)/images
run: export VITE_MAPS_SCRIPT_URL = http://127.0.0.1:$(QUOR_FAKE_PORT)/maps/api/js
run: export QUOR_FAKE_PORT := $(QUOR_FAKE_PORT)
run: deps web $(BUILD_DIR)/quor
	@bash scripts/run.sh

# Each part says how long it took (wall time), and `make test` repeats the
# figures at its end (docs/native.md has them for 8 cores and for 2).
TEST_TIMES := $(BUILD_DIR)/test-times
TIMED      := bash scripts/timed.sh $(TEST_TIMES)

test: WEB_MODE = fake-backoffice
test: build
	@rm -f $(TEST_TIMES)
	$(MAKE) native NATIVE_TARGETS='--target all quor_tests'
	$(MAKE) test-native test-web test-e2e
	@cat $(TEST_TIMES)

test-native:
	$(TIMED) native sh -c 'cd $(NATIVE_DIR) && ctest --output-on-failure -j $(JOBS)'

test-web:
	$(TIMED) page sh -c 'cd web && npx tsc -b && npx vitest run && node scripts/initial-size.mjs'
	@if [ -f fake-backoffice/package.json ]; then $(TIMED) "fake back office" sh -c 'cd fake-backoffice && npm test'; fi

# First the check that a hanging file cannot hold the run, then the suite.
test-e2e: production-program
	$(TIMED) "end to end" sh -c 'node --test scripts/e2e-ends.test.mjs && bash scripts/e2e.sh'

# The signed-in window figures need the page of the tests' build (service
# roots of the fake back office that the bench starts on a free port).
bench: WEB_MODE = fake-backoffice
bench: build
	$(MAKE) native NATIVE_TARGETS='--target all quor_bench bare_webkit_floor'
	bash scripts/bench.sh

# Installs the program, its .desktop file (the handler of quor: links) and
# its icon, then tells the desktop about the link handler.
install: build
	install -Dm755 $(BUILD_DIR)/quor $(DESTDIR)$(BINDIR)/quor
	install -Dm644 $(BUILD_DIR)/web-process/quor-web-process.so $(DESTDIR)$(EXTENSIONDIR)/quor-web-process.so
	install -d $(DESTDIR)$(PREFIX)/share/applications
	sed 's|@BINDIR@|$(BINDIR)|g' native/packaging/$(APP_ID).desktop > $(DESTDIR)$(PREFIX)/share/applications/$(APP_ID).desktop
	chmod 644 $(DESTDIR)$(PREFIX)/share/applications/$(APP_ID).desktop
	install -Dm644 native/packaging/icons/$(APP_ID).svg $(DESTDIR)$(PREFIX)/share/icons/hicolor/scalable/apps/$(APP_ID).svg
	@if [ -z "$(DESTDIR)" ] && command -v update-desktop-database >/dev/null; then \
	  update-desktop-database $(PREFIX)/share/applications; fi
	@if [ -z "$(DESTDIR)" ] && [ "$$(id -u)" != 0 ] && command -v xdg-mime >/dev/null; then \
	  xdg-mime default $(APP_ID).desktop x-scheme-handler/quor; fi

uninstall:
	rm -f $(DESTDIR)$(BINDIR)/quor $(DESTDIR)$(EXTENSIONDIR)/quor-web-process.so \
	  $(DESTDIR)$(PREFIX)/share/applications/$(APP_ID).desktop \
	  $(DESTDIR)$(PREFIX)/share/icons/hicolor/scalable/apps/$(APP_ID).svg
	-rmdir $(DESTDIR)$(EXTENSIONDIR) $(DESTDIR)$(PREFIX)/lib/quor 2>/dev/null

clean:
	rm -rf $(BUILD_DIR) web/dist

FORCE:
