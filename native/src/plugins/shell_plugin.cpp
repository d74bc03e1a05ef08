/*
 * Registers the shell command that opens a target with the default program. A target that
 * is_external_url accepts goes to the launcher unchanged; anything else is treated as a file, and
 * saved_file_uri must find it among the saved files before it becomes a file URI.
 */
#include "plugins/shell_plugin.hpp"

#include "app/json_decode.hpp"
#include "plugins/shell_open.hpp"

#include <fmt/format.h>
#include <glib.h>

namespace quor {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The file: URI of a file the program saved, or why it may not be opened.
std::expected<std::string, std::string> saved_file_uri(const FileGrants& files,
                                                       const std::string& target) {
    fs::path path;
    if (target.starts_with("file:")) {
        // GLib decodes the percent escapes and returns an allocated string, or null if the URL is
        // malformed. The path takes a copy before the string is freed.
        gchar* name = g_filename_from_uri(target.c_str(), nullptr, nullptr);
        if (!name)
            return std::unexpected(fmt::format("not a file URL: {}", decode::excerpt(target)));
        path = name;
        g_free(name);
    } else {
        path = target;
    }
    std::error_code ec;
    // canonical resolves symlinks and ".." and fails for a missing file, so was_saved is asked
    // about the real file and not about a link to it. A relative path has no fixed base here; it
    // stays empty and is refused below.
    fs::path canonical = path.is_absolute() ? fs::canonical(path, ec) : fs::path();
    if (canonical.empty() || ec || !files.was_saved(canonical))
        return std::unexpected(fmt::format(
            "shell open takes http, https, mailto and tel URLs and files this program saved: {}",
            target));
    // Built from the canonical path and not from the target, so the name that was checked is the
    // name that is opened.
    gchar* uri = g_filename_to_uri(canonical.c_str(), nullptr, nullptr);
    if (!uri) return std::unexpected(fmt::format("cannot name {} as a URL", canonical.string()));
    std::string out = uri;
    g_free(uri);
    return out;
}

}  // namespace

void register_shell_plugin(PluginRegistry& registry, std::shared_ptr<const FileGrants> files) {
    registry.add("shell", "open", [files](const App&, const json& args) -> PluginResult {
        QUOR_TRY(auto target, decode::argument(args, "path", decode::text));
        QUOR_TRY(auto with, decode::optional_argument(args, "with", decode::text));
        if (with)
            return std::unexpected(std::string("opening with a named program is not allowed"));
        std::string uri = target;
        if (!is_external_url(target)) {
            QUOR_TRY(uri, saved_file_uri(*files, target));
        }
        auto opened = open_with_default_program(uri);
        if (!opened)
            return std::unexpected(
                fmt::format("cannot open {}: {}", decode::excerpt(target), opened.error()));
        return json();
    });
}

}  // namespace quor
