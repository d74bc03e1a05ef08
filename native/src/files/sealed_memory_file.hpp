#pragma once
// Bytes handed to another process of the program through a memory file:
// written once, then sealed, so that neither side can change its size or its
// bytes after, and mapped read-only by the one that reads them. The large
// answer batches go to the web process so (shell/web_process/batch_message.hpp):
// WebKit's own message copied 62 MB into the message and out of it again.

#include "printer/fd_io.hpp"

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace quor {

// A memory file holding `bytes`, close-on-exec, sealed: it cannot grow,
// shrink or be written again, and no seal can be taken off.
std::expected<printer::UniqueFd, std::string> sealed_memory_file(std::string_view bytes);

// A sealed memory file's bytes, mapped read-only; unmapped when destroyed.
class MappedFile {
  public:
    MappedFile() = default;
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view bytes() const { return {static_cast<const char*>(data_), size_}; }

  private:
    friend std::expected<MappedFile, std::string> map_sealed_file(int fd, std::uint64_t length);
    MappedFile(void* data, std::size_t size) : data_(data), size_(size) {}
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

// The file behind `fd`, mapped read-only, when it is sealed as
// sealed_memory_file seals it and holds exactly `length` bytes: nothing is
// read past its end, and no one can cut it short while it is read (reading a
// mapping past its file's end kills the process). `fd` stays the caller's.
std::expected<MappedFile, std::string> map_sealed_file(int fd, std::uint64_t length);

}  // namespace quor
