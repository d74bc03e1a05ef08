/*
 * Serves scripted HTTP replies on a loopback port from one background thread. The constructor
 * binds and listens before starting the thread, so the address is usable at once. The thread takes
 * one client at a time: it reads a full request, records it under the mutex, sends the reply and
 * closes the connection.
 */
#include "support/export_test_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace quor::test {

namespace {

// Port 0 lets the system pick a free port, which getsockname then reports.
int bind_loopback(int* port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("bind failed");
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    *port = ntohs(address.sin_port);
    return fd;
}

// A send may take only part of the bytes, so the rest is retried. MSG_NOSIGNAL turns a client that
// hung up into a false result instead of a SIGPIPE that would end the test process.
bool send_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

int unused_loopback_port() {
    int port = 0;
    int fd = bind_loopback(&port);
    ::close(fd);
    return port;
}

ExportTestServer::ExportTestServer(ScriptedReply reply) : reply_(std::move(reply)) {
    listener_ = bind_loopback(&port_);
    ::listen(listener_, 16);
    thread_ = std::thread([this] { serve(); });
}

ExportTestServer::~ExportTestServer() {
    // The flag comes first so the loop ends once shutdown or the 100 ms poll limit wakes it. The
    // listener is closed only after the join, while no thread can still use its number.
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
}

std::string ExportTestServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> ExportTestServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void ExportTestServer::serve() {
    while (!stopping_) {
        pollfd wait{listener_, POLLIN, 0};
        if (::poll(&wait, 1, 100) <= 0) continue;
        int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        answer(client);
        ::close(client);
    }
}

void ExportTestServer::answer(int client) {
    // Read the head, then as many body bytes as it announces.
    std::string request;
    char buffer[65536];
    std::size_t wanted = std::string::npos;
    while (wanted == std::string::npos || request.size() < wanted) {
        ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
        auto head_end = request.find("\r\n\r\n");
        if (wanted == std::string::npos && head_end != std::string::npos) {
            std::string head = request.substr(0, head_end);
            std::transform(head.begin(), head.end(), head.begin(), ::tolower);
            auto at = head.find("content-length:");
            std::size_t length =
                at == std::string::npos ? 0 : std::strtoul(head.c_str() + at + 15, nullptr, 10);
            // The blank line takes 4 bytes: a head of 100 bytes announcing 20 is complete at 124.
            // Without a length the body counts as empty.
            wanted = head_end + 4 + length;
        }
    }
    {
        // Recorded before the reply goes out, so a client holding its answer finds its request
        // listed.
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    std::size_t total = reply_.body.size() * reply_.repeat;
    std::string head = "HTTP/1.1 " + std::to_string(reply_.status) + " " + reply_.reason +
                       "\r\nContent-Type: " + reply_.content_type +
                       "\r\nContent-Length: " + std::to_string(total) +
                       "\r\nConnection: close\r\n\r\n";
    if (!send_all(client, head)) return;
    // The head announced the full total, so a smaller cut leaves the client short. With a 10-byte
    // body repeated 3 times and a cut at 25, the pieces are 10, 10 and 5.
    std::size_t left = std::min(total, reply_.cut_after);
    while (left > 0) {
        std::string_view piece(reply_.body.data(), std::min(left, reply_.body.size()));
        if (!send_all(client, piece)) return;
        left -= piece.size();
    }
}

CannedResponse report_gone_silent() {
    return CannedResponse{.status = 200,
                          .headers = {},
                          .body = {},
                          .chunks = {"sku;precio\r\n", "A-1;10\r\n"},
                          .chunk_delay = std::chrono::seconds(4)};
}

}  // namespace quor::test
