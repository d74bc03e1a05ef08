/*
 * Implements an owning descriptor and a write loop that waits for a descriptor to take more. An
 * owner holds -1 when empty, and moving from it or releasing it leaves it so. The write loop tries
 * first and polls only after the system reports that it would block.
 */
#include "printer/fd_io.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quor::printer {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
}

int UniqueFd::release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
}

void UniqueFd::reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
}

std::string describe_errno(int error) {
    char buffer[256];
    // GNU strerror_r returns the text, which may or may not be in buffer.
    return strerror_r(error, buffer, sizeof buffer);
}

bool set_non_blocking(int fd) {
    // The flags are read first so that adding the non-blocking one keeps the others.
    int flags = fcntl(fd, F_GETFL);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

std::expected<void, std::string> write_all(int fd, std::span<const std::uint8_t> bytes,
                                           std::chrono::milliseconds stall_timeout, FdKind kind) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::uint8_t* from = bytes.data() + done;
        std::size_t left = bytes.size() - done;
        ssize_t n = kind == FdKind::Socket ? ::send(fd, from, left, MSG_NOSIGNAL)
                                           : ::write(fd, from, left);
        if (n > 0) {
            // A short write is normal: if 4 of 10 bytes are taken, the next round sends 6 from
            // offset 4.
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n == 0) return std::unexpected(std::string("failed to write whole buffer"));
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return std::unexpected(describe_errno(errno));
        pollfd p{fd, POLLOUT, 0};
        int ready;
        do {
            // Each wait gets the full timeout again, so the whole write may last longer than
            // stall_timeout.
            ready = ::poll(&p, 1, static_cast<int>(stall_timeout.count()));
        } while (ready < 0 && errno == EINTR);
        if (ready < 0) return std::unexpected(describe_errno(errno));
        if (ready == 0) return std::unexpected(std::string(kTimedOut));
    }
    return {};
}

}  // namespace quor::printer
