/*
 * Puts a print stream into a temporary file inside a fresh private directory. SpoolFile owns both
 * paths: a move hands them over, and remove deletes them.
 */
#include "printer/spool_file.hpp"

#include "printer/fd_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace quor::printer {

namespace {

std::string temporary_directory() {
    std::error_code ec;
    auto dir = std::filesystem::temp_directory_path(ec);
    return ec ? std::string("/tmp") : dir.string();
}

}  // namespace

std::expected<SpoolFile, std::string> SpoolFile::create(const Bytes& bytes) {
    std::string dir_template = temporary_directory() + "/quor-spool-XXXXXX";
    // mkdtemp writes the chosen name over the X characters, so dir_template then holds the real
    // path.
    if (!::mkdtemp(dir_template.data())) return std::unexpected(describe_errno(errno));
    std::string file_template = fmt::format("{}/quor_print_{}_XXXXXX.bin", dir_template, ::getpid());
    // From here the directory is ours to clean up, whatever fails.
    SpoolFile spool(dir_template, "");
    // The 4 is the length of ".bin", which follows the X characters. If this fails, path_ is still
    // empty and remove deals with the directory alone.
    UniqueFd fd(::mkostemps(file_template.data(), 4, O_CLOEXEC));  // 0600, O_EXCL
    if (!fd) return std::unexpected(describe_errno(errno));
    spool.path_ = file_template;
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::unexpected(describe_errno(n < 0 ? errno : EIO));
        done += static_cast<std::size_t>(n);
    }
    // Closed by hand because close can report a late write error.
    if (::close(fd.release()) != 0) return std::unexpected(describe_errno(errno));
    return spool;
}

SpoolFile::SpoolFile(SpoolFile&& other) noexcept
    : directory_(std::move(other.directory_)), path_(std::move(other.path_)) {
    // A moved-from string may keep its text, and the old object could then delete files it no
    // longer owns.
    other.directory_.clear();
    other.path_.clear();
}

void SpoolFile::remove() {
    // The file goes first, as rmdir only removes an empty directory. Clearing the paths makes a
    // second call do nothing.
    if (!path_.empty()) ::unlink(path_.c_str());
    if (!directory_.empty()) ::rmdir(directory_.c_str());
    path_.clear();
    directory_.clear();
}

}  // namespace quor::printer
