#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests and benchmarks. It records
// each request exactly as it arrived on the wire (request line, headers in
// order, body, and which connection carried it) and answers with what the
// test's handler returns. Keep-alive is honoured, so a test can see whether a
// client reuses its connections.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace quor::test {

using WireHeaders = std::vector<std::pair<std::string, std::string>>;

struct RecordedRequest {
    std::string method;
    std::string target;   // as sent: path and query
    std::string version;  // "HTTP/1.1"
    WireHeaders headers;  // in wire order, names as sent
    std::string body;
    std::string head;    // request line and header lines, exactly as received
    int connection = 0;  // 1 for the first connection the server accepted, 2 for the next...

    std::optional<std::string> header(std::string_view name) const;  // first, case-insensitive
    size_t header_count(std::string_view name) const;                // case-insensitive
    std::string path() const;                                        // target before "?"
    std::string query() const;                                       // target after "?", or ""
};

struct CannedResponse {
    int status = 200;
    WireHeaders headers;  // Content-Length is added unless chunks are given
    std::string body;
    // The body is sent this many times over (Content-Length counts them all):
    // a very large answer the test need not hold.
    std::size_t body_repeats = 1;
    // When not empty, the body is sent with chunked transfer encoding, one
    // chunk per entry, `chunk_delay` apart (for streaming clients).
    std::vector<std::string> chunks;
    std::chrono::milliseconds chunk_delay{0};
    // When set, the first `trickle_bytes` bytes of the answer (its status
    // line first) go one at a time, `trickle_delay` apart; the rest follows
    // at once. A slow line, not a silent server.
    std::size_t trickle_bytes = 0;
    std::chrono::milliseconds trickle_delay{0};
    // Keep the connection open and never answer (until the server stops).
    bool never_answer = false;
    // Close the connection after this answer instead of keeping it alive.
    bool close = false;
    // Read the request, then close the connection without a byte of answer
    // (a server that went down after doing the work).
    bool hang_up = false;
    // Answer, then close the connection without a word about it, as a server
    // closes a connection that went idle: the client still holds it as kept.
    bool close_silently = false;

    static CannedResponse json(int status, std::string body);
    static CannedResponse text(int status, std::string body);
    static CannedResponse hang();
};

class LoopbackHttpServer {
  public:
    using Handler = std::function<CannedResponse(const RecordedRequest&)>;

    // Without a handler every request is answered 200 with the body "{}".
    explicit LoopbackHttpServer(Handler handler = {});
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    uint16_t port() const { return port_; }
    // "http://127.0.0.1:{port}" followed by path.
    std::string url(std::string_view path = "/") const;

    // Replaces the handler for the requests that arrive from now on.
    void set_handler(Handler handler);
    void respond_with(CannedResponse response);

    std::vector<RecordedRequest> requests() const;
    size_t request_count() const;
    // How many requests arrived for this path (the target before "?").
    size_t requests_to(std::string_view path) const;
    size_t connection_count() const;
    // Waits until at least `count` requests have arrived.
    bool wait_for_requests(size_t count,
                           std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    void clear();

  private:
    struct State;
    void accept_loop();
    void serve(int fd, int connection);
    // Waits this long, or less when the server stops (then false).
    bool pause(std::chrono::milliseconds delay) const;

    int listen_fd_ = -1;
    uint16_t port_ = 0;
    std::shared_ptr<State> state_;
    std::thread acceptor_;
};

// A port on 127.0.0.1 where nothing listens (connections are refused).
uint16_t refused_port();

}  // namespace quor::test
