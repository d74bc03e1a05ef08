#pragma once
// How much the window's web process holds before it gives back what it can
// make again. WebKit measures the web process's footprint at each poll; above
// its strict level it drops the page's compiled script code, decoded images
// and style and font caches, and collects (its own answer to memory pressure).
// Its default levels are fractions of the machine's memory (up to 3 GB), which
// a shop's window never reaches, so a session kept growing by 2 to 4 MB every
// 20 screens for as long as the window stayed open, most of it compiled code,
// and a few large reads left tens of MB that no rest gave back.
// Main thread only.

#include <webkit2/webkit2.h>

namespace quor::web_process {

// The strict level, in MB of the web process's footprint. A window that has
// shown a few screens stands above it; once it has given back, a window at
// rest stands under it (85 to 92 MB over a session with 10,000 clients), so a
// window left alone is not made to give back again and again.
inline constexpr unsigned strict_level_mb = 105;

// Seconds between WebKit's measurements (its default: 30). Compiled code that
// is dropped is compiled again as the page runs it, so a release while a user
// works slows the next screens: measured every 30 s, the routes' second visits
// took 33 to 42 ms where they took 25 to 29 without the policy; every 120 s,
// 30 ms (docs/performance.md). The window's second rest, 150 s after its last
// use, comes after a release when one was due.
inline constexpr double poll_seconds = 120;

// A new web context whose web processes follow that policy.
WebKitWebContext* new_context_with_memory_policy();

}  // namespace quor::web_process
