/*
 * Writes start-up timings to the file named by an environment variable, and stays off when none is
 * named or it cannot be opened. start_from_environment has to run first, since mark and install do
 * nothing until it has opened the stream. install adds a script that watches for the sign-in form
 * and times calls through the page's bridge events. Its messages come back to on_probe_message,
 * which writes measured values as they are and sends the rest through mark for a time stamp.
 */
#include "shell/startup_probe.hpp"

#include <glib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace quor::startup_probe {

namespace {

// Null means the probe is off. on_probe_message uses it unchecked because install connects that
// handler only when the stream is open.
FILE* output = nullptr;

// The script and its message handler must be registered in the same world, or the script would not
// find quorProbe. Page scripts run in another world but share the DOM events.
constexpr const char* probe_world = "quor-probe";

// Ready for input: the password field is there and the submit button is no
// longer busy with the start check. Reported after the frame that shows it.
// The round trips go the page's own way (DOM events through the bridge world)
// in batches of at least 25 ms, because the page clock ticks in whole
// milliseconds.
constexpr const char* probe_script = R"JS((() => {
  const probe = window.webkit.messageHandlers.quorProbe;
  const post = (text) => probe.postMessage(text);
  let answered = false;
  addEventListener('quor:ipc-reply', () => {
    if (answered) return;
    answered = true;
    post('first-call');
  });
  let nextId = 2e9;
  const call = (cmd) => new Promise((resolve) => {
    const id = ++nextId;
    const onReply = (event) => {
      const batch = JSON.parse(event.detail);
      if (!Array.isArray(batch) || !batch.some((reply) => reply.id === id)) return;
      removeEventListener('quor:ipc-reply', onReply);
      resolve();
    };
    addEventListener('quor:ipc-reply', onReply);
    dispatchEvent(new CustomEvent('quor:ipc', { detail: JSON.stringify({ id, cmd, args: {} }) }));
  });
  const perCall = async (cmd, batches) => {
    const times = [];
    for (let b = 0; b < batches; b++) {
      const t0 = performance.now();
      let calls = 0;
      do { await call(cmd); calls++; } while (performance.now() - t0 < 25);
      times.push((performance.now() - t0) / calls);
    }
    times.sort((x, y) => x - y);
    return times[times.length >> 1];
  };
  const ready = () =>
    document.querySelector('input[type="password"]') &&
    document.querySelector('form button[type="submit"]:not([disabled])');
  // Also on demand, for a page reached after signing in.
  const measure = async (where) => {
    await new Promise((r) => setTimeout(r, 500));
    const unknown = await perCall('nosuch', 9);
    const version = await perCall('plugin:app|version', 9);
    post(`round-trip-unknown-${where}-ms=${unknown.toFixed(4)}`);
    post(`round-trip-version-${where}-ms=${version.toFixed(4)}`);
    post(`measured-${where}`);
  };
  addEventListener('quor:probe-round-trips', () => measure('signed-in'));
  const watch = new MutationObserver(() => {
    if (!ready()) return;
    watch.disconnect();
    requestAnimationFrame(() => setTimeout(() => { post('signin-ready'); measure('signin'); }));
  });
  watch.observe(document, { subtree: true, childList: true, attributes: true });
})();)JS";

void on_probe_message(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer) {
    JSCValue* value = webkit_javascript_result_get_js_value(result);
    if (!jsc_value_is_string(value)) return;
    char* text = jsc_value_to_string(value);
    std::string line(text);
    g_free(text);
    // "round-trip-version-signin-ms=0.5000" already carries its value and is written unchanged;
    // "signin-ready" has no equals sign and gets the time at which it arrived here.
    if (line.find('=') != std::string::npos) {
        std::fprintf(output, "%s\n", line.c_str());
        std::fflush(output);
    } else {
        mark(line);
    }
}

}  // namespace

void start_from_environment() {
    const char* path = std::getenv("QUOR_STARTUP_PROBE");
    if (!path || !*path) return;
    output = std::fopen(path, "w");
    mark("main");
}

bool enabled() {
    return output != nullptr;
}

void mark(std::string_view name) {
    if (!output) return;
    // The length is passed because a string_view need not end in a null byte. The time is
    // monotonic, in microseconds, so two lines subtract to a duration.
    std::fprintf(output, "%.*s %lld\n", static_cast<int>(name.size()), name.data(),
                 static_cast<long long>(g_get_monotonic_time()));
    // Flushed line by line, since run ends with std::_Exit, which need not write out buffered
    // data.
    std::fflush(output);
}

void install(WebKitUserContentManager* content) {
    if (!output) return;
    WebKitUserScript* script = webkit_user_script_new_for_world(
        probe_script, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, probe_world, nullptr, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
    // Connected before the handler is registered, so no early message is lost.
    g_signal_connect(content, "script-message-received::quorProbe", G_CALLBACK(on_probe_message),
                     nullptr);
    webkit_user_content_manager_register_script_message_handler_in_world(content, "quorProbe",
                                                                         probe_world);
}

}  // namespace quor::startup_probe
