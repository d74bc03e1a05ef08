#pragma once
// Which files the page may touch beyond the plain scope, and which files the
// program itself saved (the only files shell open hands to another program).
// Shared by the dialog, fs and shell plugins and by every save dialog.

#include "context/window_permissions.hpp"

#include <filesystem>
#include <mutex>
#include <set>

namespace quor {

class FileGrants {
  public:
    explicit FileGrants(FsScope scope) : scope_(std::move(scope)) {}

    const FsScope& scope() const { return scope_; }
    // The user picked this file in a dialog: the page may read or write it.
    void chosen(const std::filesystem::path& path) { scope_.allow_file(path); }
    // The user dropped this file onto the window: the page may read it, not write it.
    void readable(const std::filesystem::path& path) { scope_.allow_reading(path); }
    // The program wrote this file (an fs write).
    void saved(const std::filesystem::path& path);
    // The user answered a save dialog with this path: it may be written even
    // where the scope keeps writes out (a hidden file in home), and counts as saved.
    void chosen_for_saving(const std::filesystem::path& path);
    bool was_saved(const std::filesystem::path& canonical_path) const;

  private:
    FsScope scope_;
    mutable std::mutex mutex_;
    std::set<std::filesystem::path> saved_;
};

}  // namespace quor
