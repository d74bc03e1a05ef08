#include "shell/bridge.hpp"
#include "app/command_args.hpp"

#include "context/app_config.hpp"
#include "shell/main_thread.hpp"

#include <fmt/format.h>

#include <cstdio>
#include <string>

namespace quor {

namespace {

constexpr const char* helper_script = R"JS((() => {
  const handler = window.webkit.messageHandlers.quor;
  const reply = (message) =>
    window.dispatchEvent(new CustomEvent('quor:ipc-reply', { detail: JSON.stringify(message) }));
  window.addEventListener('quor:ipc', (event) => {
    if (typeof event.detail !== 'string') return;
    let id;
    try { id = JSON.parse(event.detail).id; } catch (e) { return; }
    handler.postMessage(event.detail).then(
      (value) => reply({ id, ok: true, value }),
      (error) => reply({ id, ok: false, error: String(error && error.message !== undefined ? error.message : error) }));
  });
})();)JS";

struct BridgeState {
    WebKitWebView* view;
    std::shared_ptr<const Dispatcher> dispatcher;
};

bool showing_own_page(WebKitWebView* view) {
    const char* uri = webkit_web_view_get_uri(view);
    std::string prefix = std::string(app_config::page_origin) + "/";
    return uri && std::string_view(uri).starts_with(prefix);
}

void finish(WebKitScriptMessageReply* reply, JSCContext* context, const BridgeOutcome& outcome) {
    if (outcome) {
        JSCValue* value = jsc_value_new_string(context, outcome->c_str());
        webkit_script_message_reply_return_value(reply, value);
        g_object_unref(value);
    } else {
        webkit_script_message_reply_return_error_message(reply, outcome.error().c_str());
    }
    webkit_script_message_reply_unref(reply);
    g_object_unref(context);
}

gboolean on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                    gpointer user) {
    auto* state = static_cast<BridgeState*>(user);
    if (!showing_own_page(state->view) || !jsc_value_is_string(message)) {
        webkit_script_message_reply_return_error_message(reply, "call refused");
        return TRUE;
    }
    char* raw = jsc_value_to_string(message);
    auto parsed = parse_json_marking_depth(raw);
    g_free(raw);
    nlohmann::json call = parsed ? std::move(parsed->value) : nlohmann::json();
    if (!call.is_object() || !call.contains("cmd") || !call["cmd"].is_string()) {
        webkit_script_message_reply_return_error_message(reply, "malformed call");
        return TRUE;
    }
    std::string name = call["cmd"].get<std::string>();
    if (!parsed->within_limit()) {
        const auto& path = parsed->too_deep_at;
        std::string refusal = path.size() > 1 && path.front() == "args"
                                  ? CommandArgs::too_deep(name, {path.begin() + 1, path.end()})
                                  : std::string("malformed call");
        webkit_script_message_reply_return_error_message(reply, refusal.c_str());
        return TRUE;
    }
    nlohmann::json args = call.contains("args") ? call["args"] : nlohmann::json::object();

    webkit_script_message_reply_ref(reply);
    auto* context = JSC_CONTEXT(g_object_ref(jsc_value_get_context(message)));
    state->dispatcher->dispatch_command(
        name, std::move(args), [reply, context](BridgeOutcome outcome) {
            if (on_main_thread()) {
                finish(reply, context, outcome);
                return;
            }
            post_to_main([reply, context, outcome = std::move(outcome)] {
                finish(reply, context, outcome);
            });
        });
    return TRUE;
}

}  // namespace

void install_bridge(WebKitUserContentManager* content, WebKitWebView* view,
                    std::shared_ptr<const Dispatcher> dispatcher) {
    WebKitUserScript* script = webkit_user_script_new_for_world(
        helper_script, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, bridge_world_name, nullptr, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);

    auto* state = new BridgeState{view, std::move(dispatcher)};  // lives as long as the window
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
