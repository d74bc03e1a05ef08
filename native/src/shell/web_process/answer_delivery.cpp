#include "shell/web_process/answer_delivery.hpp"

#include "shell/memory_return.hpp"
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
    // The message's bytes are the batch's own, held until WebKit has sent them.
    auto* held = new std::shared_ptr<const std::string>(batch);
    GBytes* bytes = g_bytes_new_with_free_func((*held)->data(), (*held)->size(),
                                               [](gpointer p) { delete static_cast<std::shared_ptr<const std::string>*>(p); },
                                               held);
    GVariant* parameters = g_variant_new_from_bytes(G_VARIANT_TYPE_BYTESTRING, bytes, TRUE);
    g_bytes_unref(bytes);
    // Floating, both: the message takes the parameters, the send takes the message.
    WebKitUserMessage* message = webkit_user_message_new(answers_message, parameters);
    webkit_web_view_send_message_to_page(view, message, nullptr, on_reply,
                                         new Sending{std::move(batch), std::move(undelivered)});
}

}  // namespace quor::web_process
