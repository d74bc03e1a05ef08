#pragma once
// What the extension's pieces share of the page they act on: its main frame,
// a script world of the extension's own and calls into it.

#include "context/app_config.hpp"

#include <webkit2/webkit-web-extension.h>

#include <string>
#include <string_view>

namespace quor::web_process {

// The page's main frame: its heap is the one every world of the page shares.
// WebKit marks the call deprecated (where sites are isolated a frame may live
// in another process; this window shows one page of its own, in this one) and
// offers no other public way to the page's heap from here.
inline WebKitFrame* main_frame_of(WebKitWebPage* page) {
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    return webkit_web_page_get_main_frame(page);
    G_GNUC_END_IGNORE_DEPRECATIONS
}

// A world of the extension's own: the page's scripts cannot reach what runs in it.
inline WebKitScriptWorld* extension_world() {
    static WebKitScriptWorld* world = webkit_script_world_new();
    return world;
}

// The page's script context in the extension's world (a reference to drop), or
// null when the page has no main frame.
inline JSCContext* extension_context(WebKitWebPage* page) {
    WebKitFrame* frame = main_frame_of(page);
    return frame ? webkit_frame_get_js_context_for_script_world(frame, extension_world()) : nullptr;
}

// Calls the function `source` makes in `context` with one value or two; true
// when it raised nothing (what it raised is cleared).
inline bool call_in_context(JSCContext* context, const char* source, JSCValue* first, JSCValue* second = nullptr) {
    JSCValue* function = jsc_context_evaluate(context, source, -1);
    JSCValue* result = second ? jsc_value_function_call(function, JSC_TYPE_VALUE, first, JSC_TYPE_VALUE, second, G_TYPE_NONE)
                              : jsc_value_function_call(function, JSC_TYPE_VALUE, first, G_TYPE_NONE);
    const bool raised = jsc_context_get_exception(context) != nullptr;
    jsc_context_clear_exception(context);
    if (result) g_object_unref(result);
    g_object_unref(function);
    return !raised;
}

// Whether the main frame's document is of the app's own origin: only that page
// is handed answers. Read from the document the frame holds, not the page's
// address, which names a load that has only just started.
inline bool shows_own_page(WebKitWebPage* page) {
    WebKitFrame* frame = main_frame_of(page);
    const char* uri = frame ? webkit_frame_get_uri(frame) : nullptr;
    return uri && std::string_view(uri).starts_with(std::string(app_config::page_origin) + "/");
}

}  // namespace quor::web_process
