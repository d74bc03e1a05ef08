#pragma once
// Descriptor plumbing shared by the socket, serial and child-process code.

#include <chrono>
#include <cstdint>
#include <expected>
#include <span>
#include <string>

namespace quor::printer {

// Owns one descriptor and closes it once.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { reset(); }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release();
    void reset(int fd = -1);

private:
    int fd_ = -1;
};

// The system's description of an error number.
std::string describe_errno(int error);
inline constexpr const char* kTimedOut = "timed out";

bool set_non_blocking(int fd);

// Writes every byte to a non-blocking descriptor. Interrupted writes are
// repeated; a write that makes no progress for `stall_timeout` fails with
// "timed out"; one that takes no byte fails with "failed to write whole
// buffer". Sockets are written with MSG_NOSIGNAL so that a peer that closed
// early is an error, never a signal.
enum class FdKind { Socket, Other };
std::expected<void, std::string> write_all(int fd, std::span<const std::uint8_t> bytes,
                                           std::chrono::milliseconds stall_timeout, FdKind kind);

}  // namespace quor::printer
