#include "shell/bridge.hpp"
#include "app/bridge_answers.hpp"
#include "app/bridge_calls.hpp"

#include "context/app_config.hpp"
#include "shell/main_thread.hpp"

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace quor {

namespace {

constexpr const char* helper_script = R"JS((() => {
  const handler = window.webkit.messageHandlers.quor;
  // Answers come in batches, as JSON text [{id, ok, value|error}]: as the
  // reply to a message, or through __quorAnswers when no reply is left open.
  const deliver = (batch) => window.dispatchEvent(new CustomEvent('quor:ipc-reply', { detail: batch }));
  window.__quorAnswers = deliver;
  // A call, or the calls the page made together, as {id, cmd, args} or an array of them.
  window.addEventListener('quor:ipc', (event) => {
    if (typeof event.detail !== 'string') return;
    handler.postMessage(event.detail).then((batch) => { if (typeof batch === 'string') deliver(batch); }, () => {});
  });
})();)JS";

// The reply to one of the page's messages, kept open to carry a batch of answers.
struct OpenReply {
    WebKitScriptMessageReply* reply;
    JSCContext* context;
};

struct BridgeState {
    WebKitWebView* view;
    std::shared_ptr<const Dispatcher> dispatcher;
    BridgeAnswers answers;
    // Counts the page loads (main thread only): answers to an earlier page are dropped.
    std::uint64_t page = 1;
    // Main thread only, oldest first. Each message's reply carries the first
    // batch ready after it (any call's answers: they go by id), so a lone call
    // costs the page one reply as it always did; batches with no reply left
    // go by one script evaluation each.
    std::deque<OpenReply> replies;
};

// Completes a kept reply with a batch, or with nothing (an empty batch text).
void close_reply(const OpenReply& open, const std::string& batch_json) {
    JSCValue* value = batch_json.empty() ? jsc_value_new_undefined(open.context)
                                         : jsc_value_new_string(open.context, batch_json.c_str());
    webkit_script_message_reply_return_value(open.reply, value);
    g_object_unref(value);
    webkit_script_message_reply_unref(open.reply);
    g_object_unref(open.context);
}

bool showing_own_page(WebKitWebView* view) {
    const char* uri = webkit_web_view_get_uri(view);
    std::string prefix = std::string(app_config::page_origin) + "/";
    return uri && std::string_view(uri).starts_with(prefix);
}

// On the main thread: every answer that is ready, to the page in one piece.
void deliver_answers(BridgeState* state) {
    auto batch = state->answers.take(state->page);
    if (batch.empty() || !showing_own_page(state->view)) return;
    auto text = answers_json(batch);
    if (!state->replies.empty()) {
        auto open = state->replies.front();
        state->replies.pop_front();
        close_reply(open, text);
        return;
    }
    auto script = answers_script(text);
    webkit_web_view_evaluate_javascript(state->view, script.c_str(), static_cast<gssize>(script.size()),
                                        bridge_world_name, nullptr, nullptr, nullptr, nullptr);
}

void answer(BridgeState* state, BridgeAnswer reply) {
    if (!state->answers.add(std::move(reply))) return;  // a delivery is already on its way
    // Always a later turn of the main loop, even from the main thread itself:
    // answers given while a message's calls are taken (inline plugin reads)
    // then leave together, in that message's reply, not one evaluation each.
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
            deliver_answers(static_cast<BridgeState*>(data));
            return G_SOURCE_REMOVE;
        },
        state, nullptr);
}

// Hands a call to the dispatcher; its arguments are moved, not copied.
void take_call(BridgeState* state, BridgeCall& call) {
    const auto page = state->page;
    if (!call.refusal.empty()) {
        answer(state, {call.id, false, std::move(call.refusal), page});
        return;
    }
    state->dispatcher->dispatch_command(call.command, std::move(call.args), [state, id = call.id, page](BridgeOutcome outcome) {
        answer(state, outcome ? BridgeAnswer{id, true, std::move(*outcome), page}
                              : BridgeAnswer{id, false, std::move(outcome.error()), page});
    });
}

gboolean on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                    gpointer user) {
    auto* state = static_cast<BridgeState*>(user);
    if (!jsc_value_is_string(message)) {
        webkit_script_message_reply_return_error_message(reply, "malformed call");
        return TRUE;
    }
    // The reply waits for the next batch of answers (deliver_answers).
    webkit_script_message_reply_ref(reply);
    state->replies.push_back({reply, JSC_CONTEXT(g_object_ref(jsc_value_get_context(message)))});
    char* raw = jsc_value_to_string(message);
    auto read = read_bridge_calls(raw);
    g_free(raw);
    if (!read) return TRUE;  // not JSON: no id to answer to
    if (!showing_own_page(state->view)) {
        // Another page in the window: refused at once, on this message's own reply.
        std::vector<BridgeAnswer> refusals;
        for (const auto& call : read->calls) refusals.push_back({call.id, false, "call refused", state->page});
        auto open = state->replies.back();
        state->replies.pop_back();
        close_reply(open, answers_json(refusals));
        return TRUE;
    }
    for (auto& call : read->calls) take_call(state, call);
    return TRUE;
}

void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer user) {
    if (event != WEBKIT_LOAD_COMMITTED) return;
    // A new page numbers its calls afresh: what is still on its way belongs to
    // the old one, and so do the replies kept open for it.
    auto* state = static_cast<BridgeState*>(user);
    ++state->page;
    for (const auto& open : state->replies) close_reply(open, {});
    state->replies.clear();
}

}  // namespace

void install_bridge(WebKitUserContentManager* content, WebKitWebView* view,
                    std::shared_ptr<const Dispatcher> dispatcher) {
    WebKitUserScript* script = webkit_user_script_new_for_world(
        helper_script, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, bridge_world_name, nullptr, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);

    auto* state = new BridgeState{view, std::move(dispatcher), {}, 1, {}};  // lives as long as the window
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), state);
    g_signal_connect(content, "script-message-with-reply-received::quor", G_CALLBACK(on_message),
                     state);
    webkit_user_content_manager_register_script_message_handler_with_reply(content, "quor",
                                                                           bridge_world_name);
}

void WebViewEventSink::emit(const std::string& event, const std::string& payload_json) {
    std::string script =
        fmt::format("window.__QUOR_EVENTS__ ? (window.__QUOR_EVENTS__.emit({}, {}), true) : false",
                    nlohmann::json(event).dump(), payload_json);
    post_to_main([this, event, script = std::move(script)] {
        if (!view_) {
            std::fprintf(stderr, "Failed to emit %s: %s\n", event.c_str(), "no window");
            return;
        }
        auto* name = new std::string(event);
        webkit_web_view_evaluate_javascript(
            view_, script.c_str(), -1, nullptr, nullptr, nullptr,
            [](GObject* source, GAsyncResult* result, gpointer data) {
                std::unique_ptr<std::string> event_name(static_cast<std::string*>(data));
                GError* error = nullptr;
                JSCValue* value = webkit_web_view_evaluate_javascript_finish(
                    WEBKIT_WEB_VIEW(source), result, &error);
                if (error) {
                    std::fprintf(stderr, "Failed to emit %s: %s\n", event_name->c_str(),
                                 error->message);
                    g_error_free(error);
                    return;
                }
                g_object_unref(value);
            },
            name);
    });
}

}  // namespace quor
