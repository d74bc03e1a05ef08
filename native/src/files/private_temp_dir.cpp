/*
 * Creates a uniquely named directory that lives as long as its PrivateTempDir object, and writes
 * files meant to go inside it. The two parts share no state: write_private_file takes a full path
 * and leaves a partly written file in place on failure, to go when its directory is removed.
 */
#include "files/private_temp_dir.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quor {

std::expected<PrivateTempDir, std::string> PrivateTempDir::create(const std::string& prefix,
                                                                  const std::filesystem::path& given) {
    std::error_code ec;
    std::filesystem::path base = given.empty() ? std::filesystem::temp_directory_path(ec) : given;
    // ec can only be set when no base was given and the system lookup failed.
    if (ec) base = "/tmp";
    std::string name = (base / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(name.data()))  // mkdtemp makes it 0700
        return std::unexpected("cannot create a private directory in " + base.string() + ": " +
                               std::strerror(errno));
    return PrivateTempDir(name);
}

PrivateTempDir::~PrivateTempDir() {
    // A moved-from object has an empty path and owns nothing.
    if (path_.empty()) return;
    std::error_code ec;
    // The overload with an error code reports failure without throwing, which a destructor must
    // not do.
    std::filesystem::remove_all(path_, ec);
}

std::expected<void, std::string> write_private_file(const std::filesystem::path& path,
                                                    std::string_view bytes) {
    // O_EXCL makes an existing name an error, even when it is a symbolic link, so nothing is
    // overwritten.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return std::unexpected(path.string() + ": " + std::strerror(errno));
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::string reason =
                path.string() + ": " + (n < 0 ? std::strerror(errno) : "no bytes accepted");
            ::close(fd);
            return std::unexpected(reason);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::close(fd) != 0) return std::unexpected(path.string() + ": " + std::strerror(errno));
    return {};
}

}  // namespace quor
