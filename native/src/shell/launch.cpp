/*
 * Separates deep links from ordinary arguments, delivers links once the main loop runs, and
 * registers the program for its URL scheme. Start-up links wait in a heap-allocated job for an
 * idle callback, which also installs the receiver for links from later launches. The event sink,
 * window and instance are held by address, so they must outlive that callback, and the first two
 * the receiver as well.
 */
#include "shell/launch.hpp"

#include "context/app_config.hpp"
#include "desktop_entry.hpp"
#include "plugins/deep_link.hpp"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <fstream>

namespace quor {

namespace fs = std::filesystem;

namespace {

bool is_deep_link(std::string_view argument) {
    std::string prefix = std::string(app_config::deep_link_scheme) + ":";
    // A bare "quor:" is not a link, as something must follow the colon; case is ignored, so
    // "QUOR:x" is one.
    return argument.size() > prefix.size() &&
           g_ascii_strncasecmp(argument.data(), prefix.c_str(), prefix.size()) == 0;
}

// Quoting of an Exec argument in a .desktop file.
std::string desktop_exec_quote(const std::string& argument) {
    std::string out = "\"";
    for (char c : argument) {
        // These four characters stay special inside double quotes: /opt/a$b becomes "/opt/a\$b",
        // quotes included.
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

struct SetupJob {
    EventSink* events;
    WindowControl* window;
    SingleInstance* instance;
    std::vector<std::string> start_urls;
};

}  // namespace

std::vector<std::string> deep_link_arguments(int argc, char** argv) {
    std::vector<std::string> urls;
    for (int i = 1; i < argc; ++i)
        if (is_deep_link(argv[i])) urls.emplace_back(argv[i]);
    return urls;
}

std::vector<std::string> restart_arguments(const fs::path& executable, int argc, char** argv) {
    // The given path stands in for argv[0], which may be relative or a bare name.
    std::vector<std::string> out{executable.string()};
    for (int i = 1; i < argc; ++i)
        if (!is_deep_link(argv[i])) out.emplace_back(argv[i]);
    return out;
}

void run_setup_hook_when_ready(EventSink& events, WindowControl& window, SingleInstance& instance,
                               std::vector<std::string> start_urls) {
    auto* job = new SetupJob{&events, &window, &instance, std::move(start_urls)};
    g_idle_add_full(
        G_PRIORITY_DEFAULT_IDLE,
        [](gpointer data) -> gboolean {
            auto* job = static_cast<SetupJob*>(data);
            EventSink& events = *job->events;
            WindowControl& window = *job->window;
            // Captures the services, not the job, which is deleted as soon as this callback
            // returns.
            job->instance->set_receiver([&events, &window](const std::vector<std::string>& urls) {
                if (urls.empty()) {
                    window.present_main();
                    return;
                }
                handle_deep_link(events, window, nlohmann::json(urls));
            });
            if (!job->start_urls.empty())
                handle_deep_link(events, window, nlohmann::json(job->start_urls));
            return G_SOURCE_REMOVE;
        },
        job, [](gpointer data) { delete static_cast<SetupJob*>(data); });
}

void register_url_scheme_if_missing(const fs::path& executable) {
    if (executable.empty()) return;
    std::string scheme(app_config::deep_link_scheme);
    // Any registered handler is left alone, even if it is another program.
    if (GAppInfo* existing = g_app_info_get_default_for_uri_scheme(scheme.c_str())) {
        g_object_unref(existing);
        return;
    }
    std::string id = std::string(app_config::identifier) + ".desktop";
    fs::path dir = fs::path(g_get_user_data_dir()) / "applications";
    std::error_code ec;
    fs::create_directories(dir, ec);
    fs::path file = dir / id;
    // An entry already there is kept as it is; the inner scope closes a newly written one before
    // GIO reads it.
    if (!fs::exists(file, ec)) {
        std::string entry = desktop_entry_template;
        std::string placeholder = "@BINDIR@/quor";
        if (auto at = entry.find(placeholder); at != std::string::npos)
            entry.replace(at, placeholder.size(), desktop_exec_quote(executable.string()));
        std::ofstream out(file);
        out << entry;
        if (!out) return;
    }
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(file.c_str());
    // Null when the entry can't be loaded, for instance because its Exec program isn't found.
    if (!info) return;
    std::string type = "x-scheme-handler/" + scheme;
    g_app_info_set_as_default_for_type(G_APP_INFO(info), type.c_str(), nullptr);
    g_object_unref(info);
}

}  // namespace quor
