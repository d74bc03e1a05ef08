#pragma once
// A file the user chose, written under a temporary name beside it and renamed
// over it only once everything is in: a failed or cancelled export never
// leaves half a report where the user expects a whole one.

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace quor {

class PendingFile {
  public:
    // Creates ".{name}.XXXXXX" exclusively in the target's directory. The
    // error is the system's description ("No such file or directory").
    static std::expected<PendingFile, std::string> create_beside(
        const std::filesystem::path& target);

    PendingFile(PendingFile&& other) noexcept;
    PendingFile& operator=(PendingFile&&) = delete;
    ~PendingFile();  // removes the temporary file unless committed

    // Writes every byte, retrying short writes.
    std::expected<void, std::string> write_all(std::string_view bytes);
    // Flushes to disk, closes and renames over the target.
    std::expected<void, std::string> commit();

  private:
    PendingFile(int fd, std::filesystem::path temp, std::filesystem::path target)
        : fd_(fd), temp_(std::move(temp)), target_(std::move(target)) {}
    void discard();

    int fd_ = -1;
    std::filesystem::path temp_;
    std::filesystem::path target_;
};

}  // namespace quor
