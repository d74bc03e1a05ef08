#pragma once
// What the page of window "main" may call among the plugin commands, and which
// files the file-system commands may touch. The application's own commands are
// not subject to it.

#include <expected>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

class WindowPermissions {
  public:
    explicit WindowPermissions(std::set<std::string, std::less<>> granted)
        : granted_(std::move(granted)) {}

    // The set that ships with the program.
    static WindowPermissions for_main_window();

    bool allows(std::string_view plugin_command_key) const {
        return granted_.contains(plugin_command_key);
    }
    const std::set<std::string, std::less<>>& granted() const { return granted_; }

  private:
    std::set<std::string, std::less<>> granted_;
};

// "Command {key} not allowed by ACL"
std::string acl_refusal(std::string_view key);

// The directories the file-system commands may reach (each with everything
// below it), plus single files the user picked in a dialog. Every check works
// on canonical paths: symlinks and ".." are resolved first, and a file that
// does not exist yet is judged by its canonical parent, so no spelling of a
// path can step outside.
class FsScope {
  public:
    explicit FsScope(std::vector<std::filesystem::path> roots);
    FsScope(FsScope&& other) noexcept
        : roots_(std::move(other.roots_)), files_(std::move(other.files_)) {}

    // Home, downloads, documents, desktop and the temporary directory of the user.
    static FsScope for_user();

    // The canonical path when it lies inside the scope, else the reason.
    std::expected<std::filesystem::path, std::string> resolve(
        const std::filesystem::path& path) const;
    // A file chosen in a dialog may be used even outside the roots.
    void allow_file(const std::filesystem::path& path);

    const std::vector<std::filesystem::path>& roots() const { return roots_; }

  private:
    std::vector<std::filesystem::path> roots_;  // canonical
    mutable std::mutex mutex_;
    std::set<std::filesystem::path> files_;  // canonical
};

// The canonical form of a path that may not exist yet: its existing parent
// resolved, the last name appended. Fails for an empty path, a relative one,
// or a missing parent.
std::expected<std::filesystem::path, std::string> canonical_target(
    const std::filesystem::path& path);

}  // namespace quor
