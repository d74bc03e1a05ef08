/*
 * One background thread accepts a client, reads the request head, records its target, looks its
 * path up among the routes and sends the fixed answer before it takes the next client. The test
 * thread may add routes and read the recorded targets meanwhile, so both sides take the same
 * mutex. The constructor returns with the port already known, so url() works at once.
 */
#include "support/loopback_http.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace quor::test {

LoopbackHttpServer::LoopbackHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays zero, so the system picks a free one at bind; getsockname below reads it
    // back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0)
        throw std::runtime_error("cannot listen on loopback");
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The flag has to be set before the join, because the thread leaves its loop only once it sees
    // it.
    stopping_ = true;
    thread_.join();
    ::close(listener_);
}

void LoopbackHttpServer::route(const std::string& path, CannedResponse response) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(response);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackHttpServer::serve() {
    while (!stopping_) {
        // Waiting in slices of 50 ms lets the loop look at stopping_ again even when no client
        // comes.
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 50) <= 0) continue;
        int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
        }
        std::string target;
        // For "GET /a?x=1 HTTP/1.1" the target is "/a?x=1", and the route lookup below uses "/a".
        if (auto space = request.find(' '); space != std::string::npos)
            target = request.substr(space + 1, request.find(' ', space + 1) - space - 1);
        CannedResponse response{404, "not found", "text/plain"};
        {
            // The answer is copied under the lock and sent after its release, so a slow client
            // does not hold up route() or requests().
            std::lock_guard lock(mutex_);
            requests_.push_back(target);
            std::string path = target.substr(0, target.find('?'));
            if (auto it = routes_.find(path); it != routes_.end()) response = it->second;
        }
        std::string answer = "HTTP/1.1 " + std::to_string(response.status) +
                             " Canned\r\nContent-Type: " + response.content_type +
                             "\r\nContent-Length: " + std::to_string(response.body.size()) +
                             "\r\nConnection: close\r\n\r\n" + response.body;
        size_t sent = 0;
        while (sent < answer.size()) {
            ssize_t n = ::send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        ::close(client);
    }
}

}  // namespace quor::test
