/*
 * Builds the set of plugin commands the main window may call, and decides which paths its file
 * commands may reach. FsScope keeps canonical roots fixed at construction and three mutex-guarded
 * sets of granted files. Both resolve methods first canonicalise the path, then test it against
 * roots and grants, and last apply the hidden-path rule for home. Grants go through the same
 * canonicalisation, so the two sides compare equal however the path was spelled. Callers should
 * use the returned path, since that is the one that was checked.
 */
#include "context/window_permissions.hpp"

#include "app/json_decode.hpp"

#include <glib.h>

#include <fmt/format.h>

#include <cstdlib>
#include <initializer_list>

namespace quor {

namespace fs = std::filesystem;

namespace {

// Each row expands to one key per command. An initializer_list does not own its array, so a row
// must not outlive the table it stands in.
struct PluginGrant {
    std::string_view plugin;
    std::initializer_list<std::string_view> commands;
};

// Window "main", served from the embedded page, is granted exactly these
// plugin commands. Everything else (window setters, the deep-link plugin's
// commands, fs "size", shell execution) is refused before it reaches a plugin.
const std::initializer_list<PluginGrant> main_window_grants = {
    {"app", {"name", "version", "framework_version"}},
    {"dialog", {"ask", "confirm", "message", "open", "save"}},
    {"event", {"emit", "emit_to", "listen", "unlisten"}},
    {"fs",
     {"copy_file",
      "create",
      "exists",
      "fstat",
      "ftruncate",
      "lstat",
      "mkdir",
      "open",
      "read",
      "read_dir",
      "read_file",
      "read_text_file",
      "read_text_file_lines",
      "read_text_file_lines_next",
      "remove",
      "rename",
      "seek",
      "stat",
      "truncate",
      "unwatch",
      "watch",
      "write",
      "write_file",
      "write_text_file",
      "scope-app-index",
      "scope-app-recursive"}},
    {"image", {"from_bytes", "from_path", "new", "rgba", "size"}},
    {"menu",
     {"append",
      "create_default",
      "get",
      "insert",
      "is_checked",
      "is_enabled",
      "items",
      "new",
      "popup",
      "prepend",
      "remove",
      "remove_at",
      "set_accelerator",
      "set_as_app_menu",
      "set_as_help_menu_for_nsapp",
      "set_as_window_menu",
      "set_as_windows_menu_for_nsapp",
      "set_checked",
      "set_enabled",
      "set_icon",
      "set_text",
      "text"}},
    {"notification", {"notify", "show"}},
    {"path",
     {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve",
      "resolve_directory"}},
    {"process", {"exit", "restart"}},
    {"resources", {"close"}},
    {"shell", {"open"}},
    {"store",
     {"clear", "delete", "entries", "get", "get_store", "has", "keys", "length", "load", "reload",
      "reset", "save", "set", "values"}},
    {"tray",
     {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template", "set_menu",
      "set_show_menu_on_left_click", "set_temp_dir_path", "set_title", "set_tooltip",
      "set_visible"}},
    {"updater", {"check", "download", "download_and_install", "install"}},
    {"webview",
     {"get_all_webviews", "internal_toggle_devtools", "webview_position", "webview_size"}},
    {"window",
     {"available_monitors",
      "current_monitor",
      "cursor_position",
      "get_all_windows",
      "inner_position",
      "inner_size",
      "internal_toggle_maximize",
      "is_closable",
      "is_decorated",
      "is_enabled",
      "is_focused",
      "is_fullscreen",
      "is_maximizable",
      "is_maximized",
      "is_minimizable",
      "is_minimized",
      "is_resizable",
      "is_visible",
      "monitor_from_point",
      "outer_position",
      "outer_size",
      "primary_monitor",
      "scale_factor",
      "theme",
      "title"}},
};

// Compares whole path components, not characters: /home/annex is not within /home/ann, because
// annex and ann differ. A path equal to the root counts as within. Both arguments must be
// canonical, since a remaining ".." would be compared as a plain name.
bool is_within(const fs::path& path, const fs::path& root) {
    auto [root_end, path_it] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return root_end == root.end();
}

}  // namespace

// Keys have the form plugin:fs|read_file and allows() matches them exactly, so a caller must build
// its key the same way.
WindowPermissions WindowPermissions::for_main_window() {
    std::set<std::string, std::less<>> granted;
    for (const auto& grant : main_window_grants)
        for (auto command : grant.commands)
            granted.insert(fmt::format("plugin:{}|{}", grant.plugin, command));
    return WindowPermissions(std::move(granted));
}

std::string acl_refusal(std::string_view key) {
    return fmt::format("Command {} not allowed by ACL", decode::excerpt(key));
}

namespace {
std::expected<fs::path, std::string> canonical_target_at(const fs::path& path, int links_left) {
    if (path.empty() || !path.is_absolute())
        return std::unexpected(fmt::format("path must be absolute: {}", path.string()));
    std::error_code ec;
    // The deepest part that exists is resolved by the system; what lies below
    // it does not exist yet and may only be plain names.
    fs::path existing = path;
    // Filled from the last name upwards: for /home/ann/new/a.txt with only /home/ann present it
    // holds a.txt, then new, which is why the names are appended in reverse at the end.
    std::vector<fs::path> missing;
    // symlink_status does not follow a final link, so a dangling link stops the walk here instead
    // of passing for a missing name.
    while (!fs::exists(fs::symlink_status(existing, ec))) {
        // The parent of "/" is "/" itself, so without this stop the walk could go on forever.
        if (!existing.has_relative_path()) break;
        missing.push_back(existing.filename());
        existing = existing.parent_path();
    }
    // A ".." after a missing directory cannot be resolved by the system, and appending it would
    // let the result climb out of the resolved parent. An empty name comes from a trailing slash,
    // as in "new/".
    for (const auto& name : missing)
        if (name.empty() || name == "." || name == "..")
            return std::unexpected(fmt::format("no such file or directory: {}", path.string()));
    fs::path resolved = fs::canonical(existing, ec);
    if (ec) {
        // A dangling symlink: a later write would follow it, so judge its target.
        if (!fs::is_symlink(fs::symlink_status(existing, ec)))
            return std::unexpected(fmt::format("cannot resolve {}", existing.string()));
        // Links that point at each other never resolve; the count ends that recursion.
        if (links_left == 0)
            return std::unexpected(fmt::format("too many links: {}", path.string()));
        fs::path target = fs::read_symlink(existing, ec);
        if (ec) return std::unexpected(fmt::format("cannot read link {}", existing.string()));
        // A relative target counts from the link's own directory: a dangling /home/ann/out that
        // points to ../../etc/new is judged as /etc/new, not as a file in home.
        auto followed = canonical_target_at(
            target.is_absolute() ? target : existing.parent_path() / target, links_left - 1);
        if (!followed) return followed;
        resolved = *followed;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) resolved /= *it;
    return resolved;
}
}  // namespace

std::expected<fs::path, std::string> canonical_target(const fs::path& path) {
    if (path.native().find('\0') != std::string::npos)
        return std::unexpected(std::string("path holds a NUL character"));
    return canonical_target_at(path, 40);
}

namespace {

// Yields nothing for a directory that does not exist or cannot be resolved. The constructor then
// leaves that root out, and creating the directory later does not bring it back.
std::optional<fs::path> canonical_dir(const fs::path& dir) {
    std::error_code ec;
    fs::path canonical = fs::canonical(dir, ec);
    if (ec || canonical.empty()) return std::nullopt;
    return canonical;
}

// Looks at the components below dir, not just the last one, so .config/autostart/x counts as
// hidden through .config.
bool is_hidden_below(const fs::path& target, const fs::path& dir) {
    for (const auto& name : target.lexically_relative(dir))
        if (name.native().starts_with('.')) return true;
    return false;
}

}  // namespace

FsScope::FsScope(std::vector<fs::path> roots, std::optional<fs::path> home) {
    for (const auto& root : roots)
        if (auto canonical = canonical_dir(root)) roots_.push_back(*canonical);
    if (home) home_ = canonical_dir(*home);
}

FsScope FsScope::for_user() {
    std::vector<fs::path> roots;
    auto add = [&](const char* dir) {
        // GLib returns null for a special directory that is not set up, and HOME may be unset or
        // empty.
        if (dir && *dir && fs::path(dir).is_absolute()) roots.emplace_back(dir);
    };
    add(g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD));
    add(g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS));
    add(g_get_user_special_dir(G_USER_DIRECTORY_DESKTOP));
    add(std::getenv("HOME"));
    // Often the same directory as HOME; a duplicate root only repeats a test with the same answer.
    add(g_get_home_dir());
    add(g_get_tmp_dir());
    const char* home = std::getenv("HOME");
    return FsScope(std::move(roots), fs::path(home && *home ? home : g_get_home_dir()));
}

std::expected<fs::path, std::string> FsScope::resolve_granted(const fs::path& path,
                                                              bool reading) const {
    auto target = canonical_target(path);
    if (!target) return target;
    // roots_ does not change after construction, so it is read without the lock, while the sets
    // can grow during the run.
    for (const auto& root : roots_)
        if (is_within(*target, root)) return target;
    std::lock_guard lock(mutex_);
    if (files_.contains(*target) || (reading && readable_files_.contains(*target))) return target;
    return std::unexpected(
        fmt::format("path {} is outside the file-system scope", decode::excerpt(path.string())));
}

// Lying under another root lifts the rule only when nothing below that root is hidden. With home
// /home/ann and a root /home/ann/.cache/tmp, .cache/tmp/a.txt is not treated as hidden but
// .cache/tmp/.b is, and so is Downloads/.b even when Downloads is a root.
bool FsScope::hidden_in_home(const fs::path& target) const {
    if (!home_ || !is_within(target, *home_) || !is_hidden_below(target, *home_)) return false;
    // Another root inside home (downloads, say) keeps its own rule.
    for (const auto& root : roots_)
        if (root != *home_ && is_within(target, root) && !is_hidden_below(target, root))
            return false;
    return true;
}

std::expected<fs::path, std::string> FsScope::resolve(const fs::path& path) const {
    auto target = resolve_granted(path, true);
    if (!target || !hidden_in_home(*target)) return target;
    // resolve_granted has released the mutex by now. It is not recursive, so holding it across
    // that call would deadlock.
    std::lock_guard lock(mutex_);
    if (files_.contains(*target) || readable_files_.contains(*target)) return target;
    return std::unexpected(fmt::format(
        "path {} is hidden in the home folder; it is read only when chosen in a dialog",
        decode::excerpt(path.string())));
}

std::expected<fs::path, std::string> FsScope::resolve_for_writing(const fs::path& path) const {
    // Passing false leaves out readable_files_, so a file that was only dropped onto the window is
    // refused here unless it lies under a root.
    auto target = resolve_granted(path, false);
    if (!target || !hidden_in_home(*target)) return target;
    std::lock_guard lock(mutex_);
    // files_ is not enough for a hidden path: a ~/.bashrc picked with allow_file can be read
    // through resolve() but is still refused here.
    if (saved_choices_.contains(*target)) return target;
    return std::unexpected(fmt::format(
        "path {} is hidden in the home folder; it is written only when chosen in a save dialog",
        decode::excerpt(path.string())));
}

// A path that cannot be canonicalised is dropped without a report, and later checks simply refuse
// it. One lock covers all the inserts, so no check sees a file in one set and not yet in the
// other.
void FsScope::grant(const fs::path& path, std::initializer_list<std::set<fs::path>*> sets) {
    auto target = canonical_target(path);
    if (!target) return;
    std::lock_guard lock(mutex_);
    for (auto* set : sets) set->insert(*target);
}

void FsScope::allow_file(const fs::path& path) { grant(path, {&files_}); }

void FsScope::allow_reading(const fs::path& path) { grant(path, {&readable_files_}); }

// Both sets are needed: files_ admits a target outside the roots in resolve_granted, and
// saved_choices_ then satisfies the hidden-path rule.
void FsScope::allow_saving_to(const fs::path& path) { grant(path, {&files_, &saved_choices_}); }

}  // namespace quor
