#!/usr/bin/env bash
# Benchmarks (not part of `make test` or CI): the native micro-benchmarks and
# the export ratios (Google Benchmark), then the window's start-up, bridge and
# memory ratios against a bare WebKitGTK window under Xvfb, the signed-in
# screens (key to frame in the sales wizard and the collection form, 64 calls
# through the window, every screen at rest, every screen opened again through
# the router, memory over rounds of 20 screens and at rest), the order engine on 5,000 lines and the fake back
# office's reads of a 10,000-client table, the shop's screens at 1,000 to
# 50,000 records, the bulk upload's memory for files of 2,000 and 5,000 rows, and last "a shop's computer": the figures a shop meets every
# day, with the window pinned to two CPUs and held to 4 GB, in one table with
# their goals. Figures and how to read them: docs/performance.md.
# QUOR_BENCH_PAIRS sets the pairs (at least 7).
set -euo pipefail
cd "$(dirname "$0")/.."
export WEBKIT_DISABLE_COMPOSITING_MODE=1 WEBKIT_DISABLE_DMABUF_RENDERER=1 NO_AT_BRIDGE=1
# The machine is shared: the benchmarks run at low priority, and the figures
# are ratios over alternating pairs, which noise moves far less than times.
nice -n 10 build/native/quor_bench --benchmark_counters_tabular=true ${QUOR_BENCH_FILTER:+--benchmark_filter="$QUOR_BENCH_FILTER"}
nice -n 10 xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- node native/bench/window-bench.mjs
nice -n 10 xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- node native/bench/sign-in-cpu.mjs
nice -n 10 xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- node native/bench/screens-bench.mjs
(cd web && nice -n 10 npx vitest bench --run src/domain/promotions)
nice -n 10 node fake-backoffice/bench/large-read.mjs
nice -n 10 xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- node native/bench/shop-grows.mjs
nice -n 10 xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- node native/bench/answer-split.mjs
nice -n 10 xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- node native/bench/bulk-upload-memory.mjs
# Runs its parts under Xvfb itself, pinned and limited.
nice -n 10 node native/bench/shop-computer.mjs
