#include "shell/bridge.hpp"
#include "app/answer_pickups.hpp"
#include "app/bridge_answers.hpp"
#include "app/bridge_calls.hpp"

#include "context/app_config.hpp"
#include "shell/main_thread.hpp"
#include "shell/memory_return.hpp"
#include "shell/web_process/answer_delivery.hpp"
#include "shell/web_process/rest_collection.hpp"
#include "shell/window_rest.hpp"

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace quor {

namespace {

constexpr const char* helper_script = R"JS((() => {
  const handler = window.webkit.messageHandlers.quor;
  // Answers come in batches, as JSON text [{id, ok, value|error}]: through
  // __quorAnswers as they are ready, or as a message's reply when its calls
  // are refused at once.
  const deliver = (batch) => window.dispatchEvent(new CustomEvent('quor:ipc-reply', { detail: batch }));
  window.__quorAnswers = deliver;
  // A call, or the calls the page made together, as {id, cmd, args} or an array of them.
  window.addEventListener('quor:ipc', (event) => {
    if (typeof event.detail !== 'string') return;
    handler.postMessage(event.detail).then((batch) => { if (typeof batch === 'string') deliver(batch); }, () => {});
  });
})();)JS";

// When the window rests: soon after the last activity, and past the two
// minutes after which the page's cache lets go of the reads of a screen left.
const std::vector<WindowRest::Delay> rest_moments = {std::chrono::seconds(30), std::chrono::seconds(150)};

struct BridgeState {
    // Null once the view is gone (the window closed): answers still on their
    // way then find nothing to go to.
    WebKitWebView* view;
    std::shared_ptr<const Dispatcher> dispatcher;
    BridgeAnswers answers;
    // Large batches waiting for the page to fetch them from the app's scheme.
    std::shared_ptr<AnswerPickups> pickups;
    // Counts the page loads (main thread only): answers to an earlier page are dropped.
    std::uint64_t page = 1;
    // Calls, answers and input are the window at work; a pause in them is a rest.
    std::unique_ptr<WindowRest> rest;
};

// Completes a message's reply at once, inside its handler, with a batch or
// with nothing (an empty batch text). The value is made in the message's own
// script context, WebKit's, and nothing of the message outlives the handler:
// a reply kept open for a later answer held either WebKit's shared context
// past its idle end, or a value of a context of our own, and each in turn
// corrupted the window's heap once answers came late or many.
void close_reply(JSCValue* message, WebKitScriptMessageReply* reply, const std::string& batch_json) {
    JSCContext* context = jsc_value_get_context(message);
    JSCValue* value = batch_json.empty() ? jsc_value_new_undefined(context)
                                         : jsc_value_new_string(context, batch_json.c_str());
    webkit_script_message_reply_return_value(reply, value);
    g_object_unref(value);
}

// Hands a batch's text (or a notice of where it waits) to the bridge world's helper.
void evaluate_batch(BridgeState* state, std::string text) {
    auto script = answers_script(text);
    std::string().swap(text);
    webkit_web_view_evaluate_javascript(state->view, script.c_str(), static_cast<gssize>(script.size()),
                                        bridge_world_name, nullptr, nullptr, nullptr, nullptr);
}

// A large batch goes to the page in one message through the web process
// extension (shell/web_process/answer_delivery.hpp); without one, it waits to
// be fetched from the app's scheme (app/answer_pickups.hpp) and the page is
// only told where. Either way it goes only to the page load it was made for.
void deliver_large_batch(BridgeState* state, std::string text, std::vector<std::int64_t> ids) {
    const auto page = state->page;
    auto batch = std::make_shared<const std::string>(std::move(text));
    web_process::deliver_batch(state->view, std::move(batch),
                               [state, page, ids = std::move(ids)](std::shared_ptr<const std::string> batch) {
                                   if (state->page != page || !state->view) return;
                                   auto tokens = state->pickups->keep(std::move(batch), page);
                                   evaluate_batch(state, answer_pickup_notice(tokens, ids));
                               });
}

// On the main thread: every answer that is ready, to the page in one piece.
void deliver_answers(BridgeState* state) {
    auto batch = state->answers.take(state->page);
    state->rest->note_activity();
    if (batch.empty() || !state->view) return;
    std::vector<std::int64_t> ids;
    for (const auto& answer : batch) ids.push_back(answer.id);
    // The answers' own texts are not kept while the page takes the batch.
    auto text = answers_json(std::move(batch));
    if (text.size() >= memory_return::large_answer_bytes)
        deliver_large_batch(state, std::move(text), std::move(ids));
    else
        evaluate_batch(state, std::move(text));
}

void answer(BridgeState* state, BridgeAnswer reply) {
    if (!state->answers.add(std::move(reply))) return;  // a delivery is already on its way
    // Always a later turn of the main loop, even from the main thread itself:
    // answers given while a message's calls are taken (inline plugin reads)
    // then leave together in one evaluation, after the handler has completed
    // that message's reply, not one evaluation each.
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
    state->rest->note_activity();
    if (!jsc_value_is_string(message)) {
        webkit_script_message_reply_return_error_message(reply, "malformed call");
        return TRUE;
    }
    // Read with its length: as a C string, a NUL inside the message would end
    // it there, and `{...}\0junk` would pass for the call before the NUL.
    GBytes* bytes = jsc_value_to_string_as_bytes(message);
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    auto read = read_bridge_calls(std::string_view(data ? data : "", size));
    g_bytes_unref(bytes);
    if (!read) {  // not JSON: no id to answer to
        close_reply(message, reply, {});
        return TRUE;
    }
    // The answers go by script evaluation as they are ready (deliver_answers).
    close_reply(message, reply, {});
    for (auto& call : read->calls) take_call(state, call);
    return TRUE;
}

// What is still on its way, or waiting to be fetched, belongs to the page before.
void next_page(BridgeState* state) {
    ++state->page;
    state->pickups->drop_before(state->page);
}

void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer user) {
    if (event != WEBKIT_LOAD_COMMITTED) return;
    // A new page numbers its calls afresh: what is still on its way belongs to
    // the old one.
    next_page(static_cast<BridgeState*>(user));
}

void on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer user) {
    next_page(static_cast<BridgeState*>(user));
}

void on_view_destroyed(WebKitWebView*, gpointer user) {
    auto* state = static_cast<BridgeState*>(user);
    state->view = nullptr;
    next_page(state);
}

}  // namespace

void install_bridge(WebKitUserContentManager* content, WebKitWebView* view,
                    std::shared_ptr<const Dispatcher> dispatcher, std::shared_ptr<AnswerPickups> pickups) {
    // The one way to the handler: the helper, in the bridge's own world,
    // which WebKit puts only into a document of the app's own origin in the
    // window's main frame, matching each document's own address as it makes
    // it in the web process. Any other page or frame has no helper there and
    // cannot run script in that world, so nothing of it reaches on_message.
    const std::string own_page = std::string(app_config::page_origin) + "/*";
    const char* const own_page_only[] = {own_page.c_str(), nullptr};
    WebKitUserScript* script = webkit_user_script_new_for_world(
        helper_script, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, bridge_world_name, own_page_only, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);

    // Never freed: a command still running when the window closes answers into it.
    auto* state = new BridgeState{view, std::move(dispatcher), {}, std::move(pickups), 1, nullptr};
    state->rest = std::make_unique<WindowRest>(rest_moments, [state] {
        memory_return::give_back_soon();
        web_process::collect_at_rest(state->view);
    });
    state->rest->watch_input(GTK_WIDGET(view));
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), state);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_web_process_terminated), state);
    g_signal_connect(view, "destroy", G_CALLBACK(on_view_destroyed), state);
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
