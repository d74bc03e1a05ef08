#pragma once
// Asks the window's web process to give back what its page freed, when the
// window rests. Its engine collects the script heap only when the page
// allocates: a page at rest allocates next to nothing, so the reads of a
// screen left, dropped by the page's cache, stayed in the web process
// (hundreds of MB after a large read) until the next screen was opened. The
// extension (shell/web_process/extension/) asks for a full collection.
// Main thread only.

#include <webkit2/webkit2.h>

namespace quor::web_process {

// Sends the page's extension the collect message. Without the extension (or
// before a page is shown) the message goes unanswered, which is no failure.
// With the start-up probe on, an answer is marked "web-process-collected".
void collect_at_rest(WebKitWebView* view);

}  // namespace quor::web_process
