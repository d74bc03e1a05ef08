#pragma once
// The file a Windows job is spooled from: "quor_print_{pid}_XXXXXX.bin",
// created exclusively with mode 0600 inside a private 0700 directory of its
// own, so two jobs never share it and no other user can read or swap it.
// Removed (file and directory) by remove() or at the latest on destruction.

#include "printer/escpos.hpp"

#include <expected>
#include <string>

namespace quor::printer {

class SpoolFile {
public:
    // The error is the system's description of what failed.
    static std::expected<SpoolFile, std::string> create(const Bytes& bytes);

    SpoolFile(SpoolFile&& other) noexcept;
    SpoolFile& operator=(SpoolFile&&) = delete;
    SpoolFile(const SpoolFile&) = delete;
    ~SpoolFile() { remove(); }

    const std::string& path() const { return path_; }
    void remove();

private:
    SpoolFile(std::string directory, std::string path)
        : directory_(std::move(directory)), path_(std::move(path)) {}
    std::string directory_;
    std::string path_;
};

}  // namespace quor::printer
