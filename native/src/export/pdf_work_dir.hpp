#pragma once
// The private folder a PDF export works in. The browser is started with it
// as its temporary directory and makes a folder and a Unix socket of its own
// inside ("org.chromium.Chromium.XXXXXX/SingletonSocket"); a socket's path
// holds at most 107 bytes, so with a long TMPDIR the browser could not start
// ("the browser closed the connection"). The folder goes under the first
// base whose paths fit: the system's temporary directory, else a short one.

#include "files/private_temp_dir.hpp"

#include <expected>
#include <filesystem>
#include <string>
#include <vector>

namespace quor {

// The system's temporary directory, then $XDG_RUNTIME_DIR (when it is this
// user's own), then /tmp.
std::vector<std::filesystem::path> pdf_work_dir_bases_from_environment();

// The folder under the first base that fits and is a directory. The error is
// the answer's whole text: in Spanish, saying what to change, when no base is
// short enough.
std::expected<PrivateTempDir, std::string> make_pdf_work_dir(
    const std::vector<std::filesystem::path>& bases);

}  // namespace quor
