#include "shell/web_process/rest_collection.hpp"

#include "shell/startup_probe.hpp"
#include "shell/web_process/messages.hpp"

namespace quor::web_process {

namespace {

void on_reply(GObject* source, GAsyncResult* result, gpointer) {
    GError* error = nullptr;
    WebKitUserMessage* reply =
        webkit_web_view_send_message_to_page_finish(WEBKIT_WEB_VIEW(source), result, &error);
    if (error) {
        g_error_free(error);  // no extension, or no page yet: nothing to collect then
        return;
    }
    startup_probe::mark("web-process-collected");
    g_object_unref(reply);
}

}  // namespace

void collect_at_rest(WebKitWebView* view) {
    if (!view) return;
    // Floating: the send takes it.
    WebKitUserMessage* message = webkit_user_message_new(collect_message, nullptr);
    webkit_web_view_send_message_to_page(view, message, nullptr, on_reply, nullptr);
}

}  // namespace quor::web_process
