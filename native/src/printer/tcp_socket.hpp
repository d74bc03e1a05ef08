#pragma once
// Raw TCP to a network printer: a literal address (no name lookup), a bounded
// connect and writes that fail when the printer stops taking bytes.

#include "printer/fd_io.hpp"

#include <sys/socket.h>

#include <chrono>
#include <expected>
#include <string>

namespace quor::printer {

inline constexpr std::chrono::seconds kTcpConnectTimeout{5};
inline constexpr std::chrono::seconds kTcpWriteTimeout{5};

struct SocketAddress {
    sockaddr_storage storage{};
    socklen_t length = 0;
};

// "192.168.0.50:9100" or "[fe80::1]:9100"; the error is the parse error.
std::expected<SocketAddress, std::string> parse_socket_address(const std::string& text);

// A connected, non-blocking, close-on-exec socket; the error is the system's.
std::expected<UniqueFd, std::string> connect_with_timeout(const SocketAddress& address,
                                                          std::chrono::milliseconds timeout);

}  // namespace quor::printer
