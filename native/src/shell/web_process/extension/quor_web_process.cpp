// The program's web process extension: a module WebKit loads into the
// window's web process (shell/web_process/extension_location.hpp says where
// it lies). It gives back, when the program asks, what the page freed: the
// engine collects the script heap only when the page allocates, so a page at
// rest kept the reads of the screens it left (dropped by its cache) until the
// next screen was opened.
//
// It also hands the page the large answer batches the program sends it
// (extension/answer_handoff.hpp). It obeys only shell/web_process/messages.hpp's
// messages, and only from its own page's view: WebKit delivers a page's user messages
// from the program that owns the view alone, never from the page's scripts.
// Neither message carries anything that changes what is done: a batch is only
// data for the page.

#include "shell/web_process/extension/answer_handoff.hpp"
#include "shell/web_process/extension/extension_page.hpp"
#include "shell/web_process/messages.hpp"

#include <JavaScriptCore/JavaScript.h>
#include <gmodule.h>
#include <malloc.h>
#include <webkit2/webkit-web-extension.h>

#include <string_view>

namespace {

// The engine's public collection call only hints: it counts part of the heap
// as abandoned for its collection timers, and after a large read at rest those
// did not fire in minutes (20 calls in a row changed nothing in 150 s). What
// the engine acts on is allocation: what was allocated since its last
// collection starts the next one. So the extension allocates, in a script
// world of its own that the page cannot see, buffers that nothing keeps: 16 of
// 32 MB a round, which the engine counts in full and which are never written
// (the process's peak, sampled every 50 ms, did not move). One round gave a
// full collection at one rest and only a young one at the next; three rounds a
// second apart gave a full one within seconds at every rest measured, as much
// as the engine's own synchronous collection gives (docs/performance.md,
// "What was tried and left").
constexpr const char* provoke_collection =
    "for (let i = 0; i < 16; i += 1) new ArrayBuffer(32 * 1024 * 1024); undefined";
constexpr int rounds = 3;
constexpr guint round_gap_ms = 1000;

WebKitWebExtension* the_extension = nullptr;

void collection_round(WebKitWebPage* page) {
    WebKitFrame* frame = quor::web_process::main_frame_of(page);
    if (!frame) return;
    // The frame's C API context: deprecated too, for the same reason (extension_page.hpp).
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    JSGarbageCollect(webkit_frame_get_javascript_global_context(frame));
    G_GNUC_END_IGNORE_DEPRECATIONS
    JSCContext* context = webkit_frame_get_js_context_for_script_world(frame, quor::web_process::extension_world());
    if (!context) return;
    if (JSCValue* result = jsc_context_evaluate(context, provoke_collection, -1)) g_object_unref(result);
    jsc_context_clear_exception(context);  // no room for a buffer: nothing to undo
    g_object_unref(context);
}

struct Rounds {
    guint64 page_id;  // looked up again each round: the page may be gone by then
    int left;
};

gboolean next_round(gpointer data) {
    auto* rounds_left = static_cast<Rounds*>(data);
    WebKitWebPage* page = webkit_web_extension_get_page(the_extension, rounds_left->page_id);
    if (page && rounds_left->left > 0) {
        --rounds_left->left;
        collection_round(page);
        return G_SOURCE_CONTINUE;
    }
    // What the process's own malloc freed (the page's layers, texts and
    // images outside the script heap) goes back too; glibc otherwise keeps
    // it in its arenas for the next allocations.
    malloc_trim(0);
    delete rounds_left;
    return G_SOURCE_REMOVE;
}

void give_back(WebKitWebPage* page) {
    collection_round(page);
    g_timeout_add(round_gap_ms, next_round, new Rounds{webkit_web_page_get_id(page), rounds - 1});
}

gboolean on_user_message(WebKitWebPage* page, WebKitUserMessage* message, gpointer) {
    const char* name = webkit_user_message_get_name(message);
    if (name && std::string_view(name) == quor::web_process::answers_message) {
        if (!quor::web_process::hand_answers_to_page(page, message)) return FALSE;  // the program sends it another way
        webkit_user_message_send_reply(message, webkit_user_message_new(quor::web_process::answers_message, nullptr));
        return TRUE;
    }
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
    the_extension = extension;
    g_signal_connect(extension, "page-created", G_CALLBACK(on_page_created), nullptr);
}
