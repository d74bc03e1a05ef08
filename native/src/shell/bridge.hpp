#pragma once
// The command bridge between the page and the native side.
//
// The page cannot reach the message handler directly: it lives in an isolated
// script world whose helper script WebKit puts only into a document of the
// app's own origin in the window's main frame. The page posts {id, cmd, args},
// or an array of them, as a "quor:ipc" DOM event; the helper forwards it; each
// message's reply is completed at once, inside its handler. Answers go back in
// batches (app/bridge_answers.hpp): every answer that is ready goes in one
// piece, by one script evaluation in the helper's world, and the helper hands
// it to the page as one "quor:ipc-reply" event; a large batch's event only
// says where the page fetches it (app/answer_pickups.hpp). Any other page or
// frame has no helper and no way into its world, so a message that reaches
// the handler came from the program's own page; answers never reach a later
// page load. The view's address is never read for this: it lags a navigation.

#include "app/dispatcher.hpp"
#include "app/answer_pickups.hpp"
#include "app/app_services.hpp"

#include <webkit2/webkit2.h>

#include <memory>

namespace quor {

inline constexpr const char* bridge_world_name = "quor-bridge";

// Installs the helper script and the message handler on the view's content
// manager; large batches wait in `pickups` for the app's scheme to serve them.
void install_bridge(WebKitUserContentManager* content, WebKitWebView* view,
                    std::shared_ptr<const Dispatcher> dispatcher, std::shared_ptr<AnswerPickups> pickups);

// Emits native events into the page ("csv-generation", OAuth callbacks, ...).
class WebViewEventSink final : public EventSink {
public:
    void set_view(WebKitWebView* view) { view_ = view; }
    void emit(const std::string& event, const std::string& payload_json) override;

private:
    WebKitWebView* view_ = nullptr;
};

}  // namespace quor
