#pragma once
// In the web process: a large batch of answers, sent by the program as one
// message (shell/web_process/answer_delivery.hpp), made the page's text and
// handed to it as the "quor:ipc-reply" event every batch comes as.

#include <webkit2/webkit-web-extension.h>

namespace quor::web_process {

// True when `message` (the answers message) was handed to `page`: the page
// shows the app's own origin and the message holds the batch's sealed file
// (shell/web_process/batch_message.hpp).
bool hand_answers_to_page(WebKitWebPage* page, WebKitUserMessage* message);

}  // namespace quor::web_process
