#pragma once
// Start-up and bridge timings for the benchmarks (native/bench/window-bench.mjs),
// read from the program itself. Off unless QUOR_STARTUP_PROBE names a file:
// then each moment is written there as "{name} {monotonic microseconds}", and
// a script in a world of its own reports when the page first got a bridge
// answer, when the sign-in screen is ready for input and how long bridge round
// trips take on it (and, on a "quor:probe-round-trips" event, on the page
// shown then). A normal run installs nothing and writes nothing.

#include <webkit2/webkit2.h>

#include <string_view>

namespace quor::startup_probe {

// Opens the file when the variable is set; call first thing in run().
void start_from_environment();

bool enabled();

// Writes "{name} {now}"; nothing when the probe is off.
void mark(std::string_view name);

// Adds the page-side script and its message handler to the window's content.
void install(WebKitUserContentManager* content);

}  // namespace quor::startup_probe
