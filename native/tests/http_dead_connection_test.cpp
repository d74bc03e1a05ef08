// A connection whose far end vanished without a word (the shop's router
// restarted, a NAT forgot the mapping while a report was being worked out)
// sends nothing back, not even a reset: without keepalive probes the call
// waits on it for ever, holding its socket and its worker.

#include "http/http_client.hpp"
#include "support/loopback_http_server.hpp"

#include <gtest/gtest.h>

#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstdlib>
#include <optional>
#include <chrono>
#include <thread>

using namespace quor;
using namespace quor::test;

namespace {

struct ProbeSettings {
    int keepalive = 0, idle = 0, interval = 0;
};

// This process's socket connected to 127.0.0.1:{port}, i.e. the client's end.
std::optional<ProbeSettings> client_socket_to(uint16_t port) {
    DIR* fds = ::opendir("/proc/self/fd");
    if (!fds) return std::nullopt;
    std::optional<ProbeSettings> found;
    while (dirent* entry = ::readdir(fds)) {
        int fd = std::atoi(entry->d_name);
        if (fd <= 2 || fd == ::dirfd(fds)) continue;
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) continue;
        if (peer.sin_family != AF_INET || ntohs(peer.sin_port) != port) continue;
        ProbeSettings settings;
        socklen_t size = sizeof(int);
        ::getsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &settings.keepalive, &size);
        ::getsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &settings.idle, &size);
        ::getsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &settings.interval, &size);
        found = settings;
        break;
    }
    ::closedir(fds);
    return found;
}

}  // namespace

TEST(DeadConnection, AWaitingCallProbesItsConnectionSoADeadPeerEndsIt) {
    std::optional<LoopbackHttpServer> silent(std::in_place);
    silent->respond_with(CannedResponse::hang());
    const uint16_t port = silent->port();
    HttpClient client(ProxySettings{});
    HttpRequest request;
    request.url = silent->url("/report");
    std::thread call([&] { (void)client.send(request); });
    ASSERT_TRUE(silent->wait_for_requests(1));

    auto settings = client_socket_to(port);
    silent.reset();  // ends the call
    call.join();

    ASSERT_TRUE(settings);
    EXPECT_NE(settings->keepalive, 0);
    // A dead peer is noticed within minutes (the kernel's default first probe
    // comes after two hours), and a NAT sees traffic before it forgets us.
    EXPECT_GT(settings->idle, 0);
    EXPECT_LE(settings->idle, 60);
    EXPECT_LE(settings->interval, 30);
}

TEST(DeadConnection, ASilentServerEndsTheCallAtTheStallLimitWhileAStreamGoesOn) {
    LoopbackHttpServer silent;
    silent.respond_with(CannedResponse::hang());
    HttpClient client(ProxySettings{});
    HttpRequest request;
    request.url = silent.url("/report");
    request.stall_limit = std::chrono::seconds(1);
    auto started = std::chrono::steady_clock::now();
    auto answer = client.send(request);
    auto waited = std::chrono::steady_clock::now() - started;
    ASSERT_FALSE(answer.has_value());
    EXPECT_LT(waited, std::chrono::seconds(5));

    // Bytes keep arriving, each well within the limit: the report is whole.
    LoopbackHttpServer streaming;
    streaming.respond_with(CannedResponse{.status = 200,
                                          .headers = {},
                                          .body = {},
                                          .chunks = {"a;", "b;", "c;", "d;", "e;", "f"},
                                          .chunk_delay = std::chrono::milliseconds(500)});
    request.url = streaming.url("/csv");
    std::string received;
    request.on_body_chunk = [&](std::string_view chunk) {
        received += chunk;
        return true;
    };
    auto streamed = client.send(request);
    ASSERT_TRUE(streamed.has_value()) << streamed.error().message;
    EXPECT_EQ(received, "a;b;c;d;e;f");
}
