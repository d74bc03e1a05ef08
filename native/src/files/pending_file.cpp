/*
 * Fills a hidden sibling of the target and swaps it in at the end. create_beside opens the file
 * and registers it with temporary_files, write_all appends as often as the caller likes, and
 * commit flushes, closes and renames. Two fields record what is still to be cleaned up: fd_ is -1
 * once closed, temp_ is empty once nothing is left to unlink. The destructor acts on both, so
 * leaving at any step removes the temporary file.
 */
#include "files/pending_file.hpp"

#include "files/temporary_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace quor {

namespace {

std::string system_error() {
    return std::strerror(errno);
}

}  // namespace

std::expected<PendingFile, std::string> PendingFile::create_beside(
    const std::filesystem::path& target) {
    std::filesystem::path dir = target.parent_path().empty() ? "." : target.parent_path();
    std::string name = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    // 0600 while it fills: a half report is nobody else's to read.
    int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return std::unexpected(system_error());
    temporary_files::track(name);
    return PendingFile(fd, name, target);
}

PendingFile::PendingFile(PendingFile&& other) noexcept
    : fd_(other.fd_), temp_(std::move(other.temp_)), target_(std::move(other.target_)) {
    // A moved-from path has no guaranteed value, so it is cleared; otherwise the old object's
    // destructor could unlink the file the new one is filling.
    other.fd_ = -1;
    other.temp_.clear();
}

PendingFile::~PendingFile() {
    discard();
}

void PendingFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temporary_files::untrack(temp_.string());
    }
    temp_.clear();
}

std::expected<void, std::string> PendingFile::write_all(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(system_error());
        }
        // No progress and no error would make this loop spin forever.
        if (n == 0) return std::unexpected(std::string("the file accepted no bytes"));
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

std::expected<void, std::string> PendingFile::commit() {
    if (::fdatasync(fd_) != 0) return std::unexpected(system_error());
    // The whole report is an ordinary document.
    if (::fchmod(fd_, 0644) != 0) return std::unexpected(system_error());
    int fd = fd_;
    // Given up before the close is tried, so that after a failed close the destructor does not
    // close the same number again.
    fd_ = -1;
    if (::close(fd) != 0) return std::unexpected(system_error());
    if (!temporary_files::rename_over(temp_.string(), target_.string()))
        return std::unexpected(system_error());
    temp_.clear();
    return {};
}

}  // namespace quor
