#include "shell/web_process/answer_delivery.hpp"

#include "shell/memory_return.hpp"
#include "shell/web_process/batch_message.hpp"
#include "shell/web_process/messages.hpp"

namespace quor::web_process {

namespace {

struct Sending {
    std::shared_ptr<const std::string> batch;
    Undelivered undelivered;
};

void on_reply(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<Sending> sending(static_cast<Sending*>(data));
    GError* error = nullptr;
    WebKitUserMessage* reply = webkit_web_view_send_message_to_page_finish(WEBKIT_WEB_VIEW(source), result, &error);
    if (error) {
        g_error_free(error);  // no extension took it
        sending->undelivered(std::move(sending->batch));
        return;
    }
    g_object_unref(reply);
    memory_return::after_large_answer();
}

}  // namespace

void deliver_batch(WebKitWebView* view, std::shared_ptr<const std::string> batch, Undelivered undelivered) {
    if (!view) return undelivered(std::move(batch));
    // The bytes go in a sealed memory file (batch_message.hpp), which the
    // extension maps: the batch itself is kept only to be sent the other way.
    auto parts = batch_message_parts(*batch);
    if (!parts) return undelivered(std::move(batch));
    // The message takes the (floating) parameters and its own reference to the list.
    WebKitUserMessage* message =
        webkit_user_message_new_with_fd_list(answers_message, parts->parameters, parts->fds);
    g_object_unref(parts->fds);
    webkit_web_view_send_message_to_page(view, message, nullptr, on_reply,
                                         new Sending{std::move(batch), std::move(undelivered)});
}

}  // namespace quor::web_process
