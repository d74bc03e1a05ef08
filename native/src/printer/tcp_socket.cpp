/*
 * Turns the text of a literal printer address into a socket address and opens a TCP connection to
 * it within a time limit. Parsing fills both the storage and its length, and the connect step
 * hands that pair to the system unchanged, so the two must always agree. Failures come back as
 * text in the returned value.
 */
#include "printer/tcp_socket.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace quor::printer {

namespace {

bool parse_port(std::string_view text, std::uint16_t& port) {
    // At most five digits means at most 99999, which cannot overflow the unsigned value, so the
    // result of from_chars needs no check. A port such as 70000 passes here and is refused by the
    // range test below.
    if (text.empty() || text.size() > 5) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    unsigned value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > 65535) return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

}  // namespace

std::expected<SocketAddress, std::string> parse_socket_address(const std::string& text) {
    const std::string invalid = "invalid socket address syntax";
    // The last colon separates the port, so "[fe80::1]:9100" splits into "[fe80::1]" and "9100"
    // despite the colons inside the address.
    auto colon = text.rfind(':');
    if (colon == std::string::npos) return std::unexpected(invalid);
    std::uint16_t port = 0;
    if (!parse_port(std::string_view(text).substr(colon + 1), port))
        return std::unexpected(invalid);
    std::string host = text.substr(0, colon);
    SocketAddress address;
    // IPv6 is accepted only in brackets. The size test keeps a lone "[" from serving as both ends.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&address.storage);
        if (inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &v6->sin6_addr) != 1)
            return std::unexpected(invalid);
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        address.length = sizeof(sockaddr_in6);
        return address;
    }
    auto* v4 = reinterpret_cast<sockaddr_in*>(&address.storage);
    if (inet_pton(AF_INET, host.c_str(), &v4->sin_addr) != 1) return std::unexpected(invalid);
    v4->sin_family = AF_INET;
    v4->sin_port = htons(port);
    address.length = sizeof(sockaddr_in);
    return address;
}

std::expected<UniqueFd, std::string> connect_with_timeout(const SocketAddress& address,
                                                          std::chrono::milliseconds timeout) {
    UniqueFd fd(::socket(address.storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd) return std::unexpected(describe_errno(errno));
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address.storage),
                  address.length) == 0)
        return fd;
    // A non-blocking connect normally stops here with EINPROGRESS and finishes in the background;
    // the socket turns writable once it has succeeded or failed.
    if (errno != EINPROGRESS) return std::unexpected(describe_errno(errno));
    pollfd p{fd.get(), POLLOUT, 0};
    int ready;
    do {
        ready = ::poll(&p, 1, static_cast<int>(timeout.count()));
    } while (ready < 0 && errno == EINTR);
    if (ready < 0) return std::unexpected(describe_errno(errno));
    if (ready == 0) return std::unexpected(describe_errno(ETIMEDOUT));
    // Being ready does not mean being connected: a refused connection also wakes poll, and
    // SO_ERROR holds the real outcome.
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return std::unexpected(describe_errno(errno));
    if (error != 0) return std::unexpected(describe_errno(error));
    return fd;
}

}  // namespace quor::printer
