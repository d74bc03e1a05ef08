/*
 * Writes a file under a hidden temporary name in the target's own directory and renames it into
 * place on commit. The object owns both the descriptor and the temporary name; until commit
 * succeeds, destroying it closes the one and removes the other.
 */
#include "export/pending_file.hpp"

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
    // A bare "a.csv" has no parent path and becomes "./.a.csv.XXXXXX"; sharing the directory lets
    // the rename stay within one file system.
    std::filesystem::path dir = target.parent_path().empty() ? "." : target.parent_path();
    std::string name = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return std::unexpected(system_error());
    // mkostemp makes it 0600; a saved report is an ordinary document.
    if (fchmod(fd, 0644) != 0) {
        // Taken before close and unlink, which may overwrite errno.
        std::string reason = system_error();
        ::close(fd);
        ::unlink(name.c_str());
        return std::unexpected(reason);
    }
    return PendingFile(fd, name, target);
}

PendingFile::PendingFile(PendingFile&& other) noexcept
    : fd_(other.fd_), temp_(std::move(other.temp_)), target_(std::move(other.target_)) {
    // Leaves the source with nothing to close or unlink, so its destructor cannot remove the file
    // now owned here.
    other.fd_ = -1;
    other.temp_.clear();
}

PendingFile::~PendingFile() {
    discard();
}

void PendingFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

std::expected<void, std::string> PendingFile::write_all(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(system_error());
        }
        if (n == 0) return std::unexpected(std::string("the file accepted no bytes"));
        // A write may take only part of the bytes; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

std::expected<void, std::string> PendingFile::commit() {
    // The data is flushed before the rename, so the target's name is not given to contents still
    // unwritten.
    if (::fdatasync(fd_) != 0) return std::unexpected(system_error());
    int fd = fd_;
    // Cleared before close, so a failing close is not repeated by discard; temp_ stays set, and
    // the file is still removed.
    fd_ = -1;
    if (::close(fd) != 0) return std::unexpected(system_error());
    if (std::rename(temp_.c_str(), target_.c_str()) != 0) return std::unexpected(system_error());
    temp_.clear();
    return {};
}

}  // namespace quor
