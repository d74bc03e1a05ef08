// The floor that the window's figures are measured against: a bare WebKitGTK
// 4.1 window with one web view and nothing of ours. Its tiny inline page posts
// one script message on load, reports its first frame, then times raw
// script-message round trips (the native side answers each with its own text)
// the way the program's start-up probe times the bridge. Moments go to the file
// named by QUOR_STARTUP_PROBE in the probe's format, so
// native/bench/window-bench.mjs reads both programs alike.
//
// With QUOR_FLOOR_INPUT=1 the page is instead one focused text field, for
// native/bench/screens-bench.mjs's key to frame figures: the bench opens it
// through WebDriver (--automation) and times its keys with the same script as
// the program's.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

FILE* output = nullptr;

void mark(const char* name) {
    if (!output) return;
    std::fprintf(output, "%s %lld\n", name, static_cast<long long>(g_get_monotonic_time()));
    std::fflush(output);
}

constexpr const char* page = R"HTML(<!doctype html>
<html><head><meta charset="utf-8"><title>floor</title></head>
<body><p>floor</p><script>
const handler = window.webkit.messageHandlers.floor;
// Batches of at least 25 ms each: the page clock ticks in whole milliseconds.
const perCall = async (batches) => {
  const times = [];
  for (let b = 0; b < batches; b++) {
    const t0 = performance.now();
    let calls = 0;
    do { await handler.postMessage('ping'); calls++; } while (performance.now() - t0 < 25);
    times.push((performance.now() - t0) / calls);
  }
  times.sort((x, y) => x - y);
  return times[times.length >> 1];
};
addEventListener('load', async () => {
  await handler.postMessage('first-message');
  requestAnimationFrame(() => setTimeout(async () => {
    await handler.postMessage('first-paint');
    await new Promise((r) => setTimeout(r, 500));
    const raw = await perCall(9);
    await handler.postMessage(`round-trip-raw-ms=${raw.toFixed(4)}`);
    await handler.postMessage('done');
  }));
});
</script></body></html>)HTML";

constexpr const char* input_page = R"HTML(<!doctype html>
<html><head><meta charset="utf-8"><title>floor</title></head>
<body><input id="field" autofocus><script>
addEventListener('load', () => document.getElementById('field').focus());
</script></body></html>)HTML";

gboolean on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                    gpointer) {
    char* raw = jsc_value_to_string(message);
    std::string text(raw);
    g_free(raw);
    if (text.find('=') != std::string::npos) {
        if (output) std::fprintf(output, "%s\n", text.c_str()), std::fflush(output);
    } else if (text != "ping") {
        mark(text.c_str());
    }
    JSCValue* answer = jsc_value_new_string(jsc_value_get_context(message), text.c_str());
    webkit_script_message_reply_return_value(reply, answer);
    g_object_unref(answer);
    return TRUE;
}

// Under WebDriver (started with --automation), the floor hands its one view to
// the session, so that a figure taken through WebDriver has a floor taken the
// same way.
WebKitWebView* on_automation_create_view(WebKitAutomationSession*, gpointer view) {
    return WEBKIT_WEB_VIEW(view);
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer view) {
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, "Quor");  // the name the tests' capabilities ask for
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_create_view), view);
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* path = std::getenv("QUOR_STARTUP_PROBE"); path && *path)
        output = std::fopen(path, "w");
    mark("main");
    gtk_init(&argc, &argv);

    WebKitUserContentManager* content = webkit_user_content_manager_new();
    g_signal_connect(content, "script-message-with-reply-received::floor", G_CALLBACK(on_message),
                     nullptr);
    webkit_user_content_manager_register_script_message_handler_with_reply(content, "floor",
                                                                           nullptr);
    bool automation = false;
    for (int i = 1; i < argc; i++) automation = automation || std::string(argv[i]) == "--automation";
    WebKitWebContext* context = webkit_web_context_new();
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                              "user-content-manager", content,
                                              "is-controlled-by-automation", automation, nullptr));
    if (automation) {
        webkit_web_context_set_automation_allowed(context, TRUE);
        g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), view);
    }
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 1200, 800);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    // The session's end (WebDriver's "close window") ends the floor too, so that
    // its window does not stay over the next one.
    g_signal_connect_swapped(view, "close", G_CALLBACK(gtk_widget_destroy), window);
    const char* input = std::getenv("QUOR_FLOOR_INPUT");
    webkit_web_view_load_html(view, input && std::string(input) == "1" ? input_page : page, "about:blank");
    gtk_window_maximize(GTK_WINDOW(window));  // as the program's window starts
    gtk_widget_show_all(window);
    mark("window-shown");
    gtk_main();
    return 0;
}
