# Quor Desktop. `make run` opens the program against the fake back office;
# `make test` runs every test. Both install what they need first.

BUILD_DIR   ?= build
NATIVE_DIR  := $(BUILD_DIR)/native
JOBS        ?= $(shell nproc)
QUOR_WERROR ?= OFF

.PHONY: all deps build web native run test test-native test-web test-e2e bench clean

all: build

deps:
	bash scripts/deps.sh

build: deps web native

web:
	cd web && npm run build

native:
	cmake -S native -B $(NATIVE_DIR) -DQUOR_WERROR=$(QUOR_WERROR) >/dev/null
	cmake --build $(NATIVE_DIR) -j $(JOBS)

run: build
	bash scripts/run.sh

test: build
	$(MAKE) test-native test-web test-e2e

test-native:
	cd $(NATIVE_DIR) && ctest --output-on-failure -j $(JOBS)

test-web:
	cd web && npx tsc -b && npx vitest run
	@if [ -f fake-backoffice/package.json ]; then cd fake-backoffice && npm test; fi

test-e2e:
	bash scripts/e2e.sh

bench: build
	bash scripts/bench.sh

clean:
	rm -rf $(BUILD_DIR) web/dist
