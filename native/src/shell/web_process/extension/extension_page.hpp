#pragma once
// What the extension's pieces share of the page they act on: its main frame
// and a script world of the extension's own.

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

// Whether the page shows the app's own origin: only that page is handed answers.
inline bool shows_own_page(WebKitWebPage* page) {
    const char* uri = webkit_web_page_get_uri(page);
    return uri && std::string_view(uri).starts_with(std::string(app_config::page_origin) + "/");
}

}  // namespace quor::web_process
