#pragma once
// Large answer batches handed to the page through the web process extension,
// in one message: the batch's bytes are written once into a sealed memory
// file the extension maps (batch_message.hpp), and it makes them the page's
// text there. Fetched from the app's
// scheme instead (app/answer_pickups.hpp), WebKit streams them in small
// reads, one turn of the main loop each: seconds for a whole table of the
// shop. Main thread only.

#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <string>

namespace quor::web_process {

using Undelivered = std::function<void(std::shared_ptr<const std::string> batch)>;

// Sends `batch` (a batch's JSON text) to the page's extension. When no
// extension takes it (none loaded, or the view is gone), `undelivered` gets
// the batch back, on the main thread, to send it another way.
void deliver_batch(WebKitWebView* view, std::shared_ptr<const std::string> batch, Undelivered undelivered);

}  // namespace quor::web_process
