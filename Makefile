# Quor Desktop. `make run` opens the program against the fake back office;
# `make test` runs every test. Both install what they need first.

BUILD_DIR   ?= build
NATIVE_DIR  := $(BUILD_DIR)/native
JOBS        ?= $(shell nproc)
QUOR_WERROR ?= OFF
# Which service roots the page is built with (web/.env.<mode>): "production"
# keeps the back office's own; `make run` and `make test` use the fake back
# office on 127.0.0.1:8787 instead.
WEB_MODE    ?= production

PREFIX      ?= /usr/local
DESTDIR     ?=
BINDIR      := $(PREFIX)/bin
APP_ID      := ar.com.quor.desktop

.PHONY: all deps build web native run test test-native test-web test-e2e bench clean install uninstall

all: build

deps:
	bash scripts/deps.sh

build: deps web native

web:
	cd web && npx tsc -b && npx vite build --mode $(WEB_MODE)

native:
	cmake -S native -B $(NATIVE_DIR) -DQUOR_WERROR=$(QUOR_WERROR) >/dev/null
	cmake --build $(NATIVE_DIR) -j $(JOBS)

run: WEB_MODE = fake-backoffice
run: build
	bash scripts/run.sh

test: WEB_MODE = fake-backoffice
test: build
	$(MAKE) test-native test-web test-e2e

test-native:
	cd $(NATIVE_DIR) && ctest --output-on-failure -j $(JOBS)

test-web:
	cd web && npx tsc -b && npx vitest run && node scripts/initial-size.mjs
	@if [ -f fake-backoffice/package.json ]; then cd fake-backoffice && npm test; fi

test-e2e:
	bash scripts/e2e.sh

# The signed-in window figures need the page of the tests' build (service
# roots of the fake back office that the bench starts on a free port).
bench: WEB_MODE = fake-backoffice
bench: build
	bash scripts/bench.sh

# Installs the program, its .desktop file (the handler of quor: links) and
# its icon, then tells the desktop about the link handler.
install: build
	install -Dm755 $(BUILD_DIR)/quor $(DESTDIR)$(BINDIR)/quor
	install -d $(DESTDIR)$(PREFIX)/share/applications
	sed 's|@BINDIR@|$(BINDIR)|g' native/packaging/$(APP_ID).desktop > $(DESTDIR)$(PREFIX)/share/applications/$(APP_ID).desktop
	chmod 644 $(DESTDIR)$(PREFIX)/share/applications/$(APP_ID).desktop
	install -Dm644 native/packaging/icons/$(APP_ID).svg $(DESTDIR)$(PREFIX)/share/icons/hicolor/scalable/apps/$(APP_ID).svg
	@if [ -z "$(DESTDIR)" ] && command -v update-desktop-database >/dev/null; then \
	  update-desktop-database $(PREFIX)/share/applications; fi
	@if [ -z "$(DESTDIR)" ] && [ "$$(id -u)" != 0 ] && command -v xdg-mime >/dev/null; then \
	  xdg-mime default $(APP_ID).desktop x-scheme-handler/quor; fi

uninstall:
	rm -f $(DESTDIR)$(BINDIR)/quor $(DESTDIR)$(PREFIX)/share/applications/$(APP_ID).desktop \
	  $(DESTDIR)$(PREFIX)/share/icons/hicolor/scalable/apps/$(APP_ID).svg

clean:
	rm -rf $(BUILD_DIR) web/dist
