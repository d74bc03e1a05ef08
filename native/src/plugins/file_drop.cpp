/*
 * Turns a drop into read grants and a page event. local_paths_of_uris filters the raw URIs, and
 * deliver_file_drop grants and announces the resulting paths. The automation command skips the URI
 * step and enters at deliver_file_drop with paths from its arguments.
 */
#include "plugins/file_drop.hpp"

#include "app/json_decode.hpp"

#include <glib.h>
#include <nlohmann/json.hpp>

#include <cstdio>

namespace quor {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<fs::path> local_paths_of_uris(const std::vector<std::string>& uris) {
    std::vector<fs::path> paths;
    for (const auto& uri : uris) {
        gchar* host = nullptr;
        gchar* path = g_filename_from_uri(uri.c_str(), &host, nullptr);
        bool local = path && (!host || *host == '\0' || g_str_equal(host, "localhost"));
        if (local && fs::path(path).is_absolute()) paths.emplace_back(path);
        g_free(path);
        g_free(host);
    }
    return paths;
}

void deliver_file_drop(FileGrants& files, EventSink& events, const std::vector<fs::path>& paths,
                       int x, int y) {
    if (paths.empty()) return;
    json names = json::array();
    for (const auto& path : paths) {
        // Granted before the event goes out, so the page can read a path as soon as it hears of
        // it.
        files.readable(path);
        names.push_back(path.string());
    }
    json payload = {{"paths", std::move(names)}, {"position", {{"x", x}, {"y", y}}}};
    // A failing emit is logged and goes no further; the read grants already made remain.
    try {
        events.emit(file_drop_event, payload.dump(-1, ' ', false, json::error_handler_t::replace));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Failed to emit %s: %s\n", file_drop_event, e.what());
    }
}

void add_automation_drop(PluginRegistry& registry, WindowPermissions& permissions,
                         std::shared_ptr<FileGrants> files) {
    // The permissions are replaced as a whole with a copy of the granted set plus this command.
    // The command name must equal the key that the registry builds from "automation" and
    // "drop_files".
    auto granted = permissions.granted();
    granted.insert(automation_drop_command);
    permissions = WindowPermissions(std::move(granted));
    registry.add("automation", "drop_files",
                 [files](const App& app, const json& args) -> PluginResult {
                     QUOR_TRY(auto names, decode::argument(args, "paths", [](const json& value) {
                                  return decode::list(value, decode::text);
                              }));
                     QUOR_TRY(auto x, decode::optional_argument(args, "x", decode::i32));
                     QUOR_TRY(auto y, decode::optional_argument(args, "y", decode::i32));
                     // The handler shares ownership of the grants, so they live as long as it
                     // does. A missing coordinate counts as 0.
                     std::vector<fs::path> paths(names.begin(), names.end());
                     deliver_file_drop(*files, app.events(), paths, x.value_or(0), y.value_or(0));
                     return json();
                 });
}

}  // namespace quor
