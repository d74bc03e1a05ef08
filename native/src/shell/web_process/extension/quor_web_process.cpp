// The program's web process extension: a module WebKit loads into the
// window's web process (shell/web_process/extension_location.hpp says where
// it lies). It gives back, when the program asks, what the page freed: the
// engine collects the script heap only when the page allocates, so a page at
// rest kept the reads of the screens it left (dropped by its cache) until the
// next screen was opened.
//
// It obeys one message, shell/web_process/messages.hpp's collect message,
// and only from its own page's view: WebKit delivers a page's user messages
// from the program that owns the view alone, never from the page's scripts.
// The message carries nothing that changes what is done.

#include "shell/web_process/messages.hpp"

#include <JavaScriptCore/JavaScript.h>
#include <gmodule.h>
#include <malloc.h>
#include <webkit2/webkit-web-extension.h>

#include <string_view>

namespace {

// The main frame's global context: the one through which the public C API
// reaches the page's heap. WebKit marks both calls deprecated (a frame may
// live in another process where sites are isolated; this window shows one
// page of its own, in this process) and offers no other public way to the
// heap from here.
JSGlobalContextRef page_heap(WebKitWebPage* page) {
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    WebKitFrame* frame = webkit_web_page_get_main_frame(page);
    return frame ? webkit_frame_get_javascript_global_context(frame) : nullptr;
    G_GNUC_END_IGNORE_DEPRECATIONS
}

void give_back(WebKitWebPage* page) {
    // A full collection of the heap the page's scripts share; the engine's
    // allocator hands the freed blocks back to the system on its own.
    if (JSGlobalContextRef heap = page_heap(page)) JSGarbageCollect(heap);
    // What the process's own malloc freed (the page's layers, texts and
    // images outside the script heap) goes back too; glibc otherwise keeps
    // it in its arenas for the next allocations.
    malloc_trim(0);
}

gboolean on_user_message(WebKitWebPage* page, WebKitUserMessage* message, gpointer) {
    const char* name = webkit_user_message_get_name(message);
    if (!name || std::string_view(name) != quor::web_process::collect_message) return FALSE;
    give_back(page);
    // Floating: the reply takes it.
    webkit_user_message_send_reply(message,
                                   webkit_user_message_new(quor::web_process::collect_message, nullptr));
    return TRUE;
}

void on_page_created(WebKitWebExtension*, WebKitWebPage* page, gpointer) {
    g_signal_connect(page, "user-message-received", G_CALLBACK(on_user_message), nullptr);
}

}  // namespace

extern "C" G_MODULE_EXPORT void webkit_web_extension_initialize(WebKitWebExtension* extension) {
    g_signal_connect(extension, "page-created", G_CALLBACK(on_page_created), nullptr);
}
