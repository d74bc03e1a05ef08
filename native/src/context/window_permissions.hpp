#pragma once
// What the page of window "main" may call among the plugin commands, and which
// files the file-system commands may touch. The application's own commands are
// not subject to it.

#include <expected>
#include <filesystem>
#include <initializer_list>
#include <mutex>
#include <optional>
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
//
// Inside the user's home folder, a hidden file or anything in a hidden folder
// (~/.ssh/id_rsa, ~/.bashrc, ~/.config/autostart/...) is read only when the
// user chose or dropped that very file this run, and written only when chosen
// in a save dialog, so a page that went wrong can neither take a key nor plant
// a start-up script. Other roots (downloads, documents, desktop, temporary
// files) are open to writes as to reads.
class FsScope {
  public:
    explicit FsScope(std::vector<std::filesystem::path> roots,
                     std::optional<std::filesystem::path> home = std::nullopt);
    FsScope(FsScope&& other) noexcept
        : roots_(std::move(other.roots_)),
          home_(std::move(other.home_)),
          files_(std::move(other.files_)),
          readable_files_(std::move(other.readable_files_)),
          saved_choices_(std::move(other.saved_choices_)) {}

    // Home, downloads, documents, desktop and the temporary directory of the user.
    static FsScope for_user();

    // The canonical path when it lies inside the scope, else the reason.
    std::expected<std::filesystem::path, std::string> resolve(
        const std::filesystem::path& path) const;
    // resolve() with the write side of the hidden-path rule above.
    std::expected<std::filesystem::path, std::string> resolve_for_writing(
        const std::filesystem::path& path) const;

    // A file chosen in a dialog may be used even outside the roots.
    void allow_file(const std::filesystem::path& path);
    // A file dropped onto the window may be read even outside the roots.
    void allow_reading(const std::filesystem::path& path);
    // A save dialog's answer: also writable where hidden paths are not.
    void allow_saving_to(const std::filesystem::path& path);

    const std::vector<std::filesystem::path>& roots() const { return roots_; }

  private:
    // Within the roots or granted; `reading` also admits the files granted for reading only.
    std::expected<std::filesystem::path, std::string> resolve_granted(
        const std::filesystem::path& path, bool reading) const;
    // Hidden below home and in no root of its own that admits it.
    bool hidden_in_home(const std::filesystem::path& target) const;
    // Adds the canonical form of `path` to each of `sets`.
    void grant(const std::filesystem::path& path,
               std::initializer_list<std::set<std::filesystem::path>*> sets);

    std::vector<std::filesystem::path> roots_;   // canonical
    std::optional<std::filesystem::path> home_;  // canonical
    mutable std::mutex mutex_;
    std::set<std::filesystem::path> files_;          // canonical
    std::set<std::filesystem::path> readable_files_; // canonical
    std::set<std::filesystem::path> saved_choices_;  // canonical
};

// The canonical form of a path that may not exist yet: its existing parent
// resolved, the last name appended. Fails for an empty path, a relative one,
// or a missing parent, and for one holding NUL (which the system would cut).
std::expected<std::filesystem::path, std::string> canonical_target(
    const std::filesystem::path& path);

}  // namespace quor
