/*
 * Replaces a whole file in steps whose order matters: fill a hidden sibling, flush it, close it,
 * rename it over the target, then flush the directory. A failure before the rename takes effect
 * unlinks the sibling and returns the reason, so the target keeps its old content.
 */
#include "files/atomic_write.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace quor {

namespace fs = std::filesystem;

std::expected<void, std::string> write_file_atomically(const fs::path& target,
                                                       std::string_view bytes, unsigned mode) {
    // A bare name such as "a.txt" has an empty parent path, which open and mkostemp could not use
    // as a directory.
    fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::string tmpl = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0)
        return std::unexpected("cannot create a file in " + dir.string() + ": " +
                               std::strerror(errno));
    auto fail = [&](const char* step) -> std::expected<void, std::string> {
        // The text is built before close and unlink, since either may overwrite errno.
        std::string reason =
            std::string(step) + " " + target.string() + ": " + std::strerror(errno);
        ::close(fd);
        ::unlink(tmpl.c_str());
        return std::unexpected(reason);
    };
    // mkostemp creates the file as 0600; unlike a mode given to open, fchmod's is not cut down by
    // the umask.
    if (fchmod(fd, mode) != 0) return fail("cannot set the mode of");
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write");
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    if (fsync(fd) != 0) return fail("cannot flush");
    if (::close(fd) != 0) {
        ::unlink(tmpl.c_str());
        return std::unexpected("cannot close " + target.string() + ": " + std::strerror(errno));
    }
    if (::rename(tmpl.c_str(), target.c_str()) != 0) {
        std::string reason = "cannot replace " + target.string() + ": " + std::strerror(errno);
        ::unlink(tmpl.c_str());
        return std::unexpected(reason);
    }
    // The rename itself survives a power cut only once the directory is flushed. The new file is
    // already in place, so a failure here is not reported.
    int dir_fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd >= 0) {
        fsync(dir_fd);
        ::close(dir_fd);
    }
    return {};
}

}  // namespace quor
