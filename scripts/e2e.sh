#!/usr/bin/env bash
# Runs the end-to-end tests: the real quor window under Xvfb, on its own
# session bus, driven through WebKitWebDriver.
set -euo pipefail
cd "$(dirname "$0")/.."
export WEBKIT_DISABLE_COMPOSITING_MODE=1
export WEBKIT_DISABLE_DMABUF_RENDERER=1
export NO_AT_BRIDGE=1
exec xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- \
  node --test --test-concurrency=1 --test-timeout=120000 "${@:-web/tests/e2e/}"
