#include "http/socket_arrivals.hpp"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <linux/tcp.h>

#include <cstddef>

namespace quor {

namespace {

// TCP_ESTABLISHED of the kernel's socket states (netinet/tcp.h, which names
// it, clashes with linux/tcp.h, whose tcp_info has the byte count).
constexpr std::uint8_t kEstablished = 1;

bool inode_of(int fd, ino_t& inode) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode)) return false;
    inode = info.st_ino;
    return true;
}

}  // namespace

bool SocketArrivals::read_count(const Watched& socket, std::uint64_t& received) {
    ino_t inode = 0;
    if (!inode_of(socket.fd, inode) || inode != socket.inode) return false;
    tcp_info info{};
    socklen_t length = sizeof info;
    if (::getsockopt(socket.fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) return false;
    // Kernels before 4.1 do not fill the count in: such a socket adds nothing.
    constexpr auto needed = offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received;
    // The count takes the peer's FIN for a byte, and a server that hangs up
    // is not one that talks: once the connection is no longer established
    // the count stands still (libcurl sees the close for itself).
    if (length >= needed && info.tcpi_state == kEstablished) received = info.tcpi_bytes_received;
    return true;
}

void SocketArrivals::watch(int fd) {
    Watched socket{fd, 0, 0};
    if (!inode_of(fd, socket.inode)) return;
    std::erase_if(sockets_, [&](const Watched& known) { return known.fd == fd; });
    read_count(socket, socket.received);
    sockets_.push_back(socket);
}

void SocketArrivals::rebase() {
    std::erase_if(sockets_, [](Watched& socket) { return !read_count(socket, socket.received); });
}

bool SocketArrivals::bytes_arrived() {
    bool arrived = false;
    std::erase_if(sockets_, [&](Watched& socket) {
        std::uint64_t received = socket.received;
        if (!read_count(socket, received)) return true;
        if (received != socket.received) arrived = true;
        socket.received = received;
        return false;
    });
    return arrived;
}

}  // namespace quor
