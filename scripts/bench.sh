#!/usr/bin/env bash
# Benchmarks: native micro-benchmarks (Google Benchmark) and the real window's
# start-up, bridge and memory figures under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -x build/native/quor_bench ]]; then build/native/quor_bench; fi
export WEBKIT_DISABLE_COMPOSITING_MODE=1 WEBKIT_DISABLE_DMABUF_RENDERER=1 NO_AT_BRIDGE=1
xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- node native/bench/window-startup.mjs
xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- node native/bench/sign-in-cpu.mjs
