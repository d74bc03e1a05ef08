#pragma once
// Whole-file replacement for files that must never be seen half written: the
// settings store, a file the page saves, a saved PDF, an installed update.

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace quor {

// Writes bytes to `target` through a temporary file in the same directory,
// fsync and rename, so readers see the old or the new file, never half of one.
std::expected<void, std::string> write_file_atomically(const std::filesystem::path& target,
                                                       std::string_view bytes,
                                                       unsigned mode = 0600);

}  // namespace quor
