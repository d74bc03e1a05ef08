#pragma once
// A directory only this user can enter (0700, a fresh unique name under the
// system's temporary directory, or under a base the caller names), removed
// with everything in it when done.
// Each export works in its own, so two exports never see each other's files
// and nobody else can plant a link where we write.

#include <expected>
#include <filesystem>
#include <string>

namespace quor {

class PrivateTempDir {
  public:
    // Named `{base}/{prefix}-XXXXXX`; an empty base is the system's temporary directory.
    static std::expected<PrivateTempDir, std::string> create(const std::string& prefix,
                                                             const std::filesystem::path& base = {});

    PrivateTempDir(PrivateTempDir&& other) noexcept : path_(std::move(other.path_)) {
        other.path_.clear();
    }
    PrivateTempDir& operator=(PrivateTempDir&&) = delete;
    ~PrivateTempDir();

    const std::filesystem::path& path() const { return path_; }

  private:
    explicit PrivateTempDir(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};

// Writes bytes to a new file inside a private directory (0600, exclusive).
std::expected<void, std::string> write_private_file(const std::filesystem::path& path,
                                                    std::string_view bytes);

}  // namespace quor
