/*
 * An acceptor thread takes connections and gives each one its own worker thread, which reads
 * requests, records them, asks the current handler for an answer and writes it in the way the
 * answer's fields demand. The test thread, the acceptor and the workers meet in one shared state
 * behind a single mutex, and its condition variable announces both new requests and the stop.
 * Shutdown relies on the open descriptors listed there: shutting them down wakes blocked workers
 * so that they can be joined.
 */
#include "support/loopback_http_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

namespace quor::test {

namespace {

// Compares ASCII names without regard to case. The casts matter because tolower is undefined for
// negative char values.
bool iequals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Strips spaces and tabs at both ends. The result points into the caller's text and lives no
// longer than it does.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

const char* reason_phrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 204:
            return "No Content";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        default:
            return "Status";
    }
}

// Loops because send may take only part of the bytes. MSG_NOSIGNAL turns a client that has gone
// away into a false result instead of a SIGPIPE that would end the test process.
bool send_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Port 0 asks the system for a free port at bind; bound_port then tells which one it chose.
sockaddr_in loopback_address(uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

uint16_t bound_port(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("getsockname failed");
    return ntohs(address.sin_port);
}

// Parses the request line and headers of `head` (without the blank line).
bool parse_head(std::string_view head, RecordedRequest& request) {
    auto line_end = head.find("\r\n");
    std::string_view line = head.substr(0, line_end);
    // The target is what lies between the first and the last space: "GET /a?x=1 HTTP/1.1" gives
    // "GET", "/a?x=1" and "HTTP/1.1". A line with fewer than two spaces is refused.
    auto first = line.find(' ');
    auto last = line.rfind(' ');
    if (first == std::string_view::npos || last == first) return false;
    request.method = std::string(line.substr(0, first));
    request.target = std::string(line.substr(first + 1, last - first - 1));
    request.version = std::string(line.substr(last + 1));
    // Each round drops the line just handled together with its CRLF and cuts off the next one. The
    // last header has no CRLF after it, so line_end becomes npos there and the loop ends after
    // storing it.
    while (line_end != std::string_view::npos) {
        head.remove_prefix(line_end + 2);
        line_end = head.find("\r\n");
        line = head.substr(0, line_end);
        if (line.empty()) continue;
        auto colon = line.find(':');
        if (colon == std::string_view::npos) return false;
        request.headers.emplace_back(std::string(line.substr(0, colon)),
                                     std::string(trim(line.substr(colon + 1))));
    }
    return true;
}

std::string status_line(int status) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason_phrase(status) + "\r\n";
}

}  // namespace

std::optional<std::string> RecordedRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (iequals(key, name)) return value;
    return std::nullopt;
}

// Lets a test tell a header sent twice from one sent once, which header() cannot show since it
// stops at the first match.
size_t RecordedRequest::header_count(std::string_view name) const {
    return static_cast<size_t>(std::count_if(
        headers.begin(), headers.end(), [&](const auto& h) { return iequals(h.first, name); }));
}

std::string RecordedRequest::path() const {
    // Without a "?" find gives npos, and substr then returns the whole target.
    return target.substr(0, target.find('?'));
}

std::string RecordedRequest::query() const {
    auto mark = target.find('?');
    return mark == std::string::npos ? std::string() : target.substr(mark + 1);
}

CannedResponse CannedResponse::json(int status, std::string body) {
    CannedResponse response;
    response.status = status;
    response.headers = {{"Content-Type", "application/json"}};
    response.body = std::move(body);
    return response;
}

CannedResponse CannedResponse::text(int status, std::string body) {
    CannedResponse response;
    response.status = status;
    response.headers = {{"Content-Type", "text/plain; charset=utf-8"}};
    response.body = std::move(body);
    return response;
}

CannedResponse CannedResponse::hang() {
    CannedResponse response;
    response.never_answer = true;
    return response;
}

// What the threads share; the mutex guards every field. The condition variable is notified after a
// request is recorded and after stopping is set, so its waiters test their own condition again on
// each wake.
struct LoopbackHttpServer::State {
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    Handler handler;
    std::vector<RecordedRequest> requests;
    int connections = 0;
    bool stopping = false;
    std::set<int> open_fds;
    std::vector<std::thread> workers;
};

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : state_(std::make_shared<State>()) {
    // The handler is in place before the acceptor starts, so even the first request finds one to
    // call.
    state_->handler =
        handler ? std::move(handler)
                : Handler([](const RecordedRequest&) { return CannedResponse::json(200, "{}"); });
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listen_fd_ < 0) throw std::runtime_error("socket failed");
    int yes = 1;
    setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address = loopback_address(0);
    if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listen_fd_, 128) != 0) {
        ::close(listen_fd_);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    // The socket is already listening here, so a client may connect as soon as the constructor
    // returns, even if the acceptor thread has not yet run.
    port_ = bound_port(listen_fd_);
    acceptor_ = std::thread([this] { accept_loop(); });
}

// The order matters: set stopping and shut the connections down under the lock, wake the condition
// waiters, then end the acceptor, and only then collect the workers. Once the acceptor is joined,
// no further worker can be added.
LoopbackHttpServer::~LoopbackHttpServer() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
        // Wakes every reader blocked in recv and every connection told to hang.
        for (int fd : state_->open_fds) ::shutdown(fd, SHUT_RDWR);
    }
    state_->changed.notify_all();
    ::shutdown(listen_fd_, SHUT_RDWR);
    acceptor_.join();
    ::close(listen_fd_);
    {
        std::lock_guard lock(state_->mutex);
        workers = std::move(state_->workers);
    }
    // Joined without holding the mutex, since each worker needs it to remove its descriptor before
    // it ends.
    for (auto& worker : workers) worker.join();
}

std::string LoopbackHttpServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackHttpServer::set_handler(Handler handler) {
    std::lock_guard lock(state_->mutex);
    state_->handler = std::move(handler);
}

void LoopbackHttpServer::respond_with(CannedResponse response) {
    // The closure keeps its own copy of the answer and returns a fresh copy for each request.
    set_handler([response = std::move(response)](const RecordedRequest&) { return response; });
}

// Returns a copy, so the caller can walk through it while workers go on recording.
std::vector<RecordedRequest> LoopbackHttpServer::requests() const {
    std::lock_guard lock(state_->mutex);
    return state_->requests;
}

size_t LoopbackHttpServer::request_count() const {
    std::lock_guard lock(state_->mutex);
    return state_->requests.size();
}

size_t LoopbackHttpServer::requests_to(std::string_view path) const {
    std::lock_guard lock(state_->mutex);
    return static_cast<size_t>(std::count_if(state_->requests.begin(), state_->requests.end(),
                                             [&](const RecordedRequest& request) { return request.path() == path; }));
}

size_t LoopbackHttpServer::connection_count() const {
    std::lock_guard lock(state_->mutex);
    return static_cast<size_t>(state_->connections);
}

// Returns at once if enough requests are already recorded, and false if the timeout passes first.
// The count covers only requests since the last clear().
bool LoopbackHttpServer::wait_for_requests(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, timeout,
                                    [&] { return state_->requests.size() >= count; });
}

// Numbering starts again too: the next accepted connection becomes 1, while a connection that is
// still open keeps the number it was given.
void LoopbackHttpServer::clear() {
    std::lock_guard lock(state_->mutex);
    state_->requests.clear();
    state_->connections = 0;
}

void LoopbackHttpServer::accept_loop() {
    while (true) {
        int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
        // The accept above runs without the lock. Checking stopping and listing the descriptor
        // under one hold of it leaves no gap: either the destructor finds the descriptor in
        // open_fds, or this loop sees stopping and closes it.
        std::lock_guard lock(state_->mutex);
        if (state_->stopping) {
            if (fd >= 0) ::close(fd);
            return;
        }
        if (fd < 0) continue;
        int connection = ++state_->connections;
        state_->open_fds.insert(fd);
        state_->workers.emplace_back([this, fd, connection] { serve(fd, connection); });
    }
}

// Sleeps on the condition variable, so the destructor can cut the delay short. Wakes caused by
// recorded requests do not end it, because the predicate looks only at stopping.
bool LoopbackHttpServer::pause(std::chrono::milliseconds delay) const {
    std::unique_lock lock(state_->mutex);
    return !state_->changed.wait_for(lock, delay, [&] { return state_->stopping; });
}

// Serves one connection until either side ends it. All exits lead to the label at the end, where
// the descriptor is taken off the list and closed.
void LoopbackHttpServer::serve(int fd, int connection) {
    std::string buffer;
    char chunk[16384];
    // Appends whatever has arrived; false means the client closed, the read failed or the
    // destructor shut the socket down.
    auto read_more = [&] {
        ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) return false;
        buffer.append(chunk, static_cast<size_t>(n));
        return true;
    };
    bool keep_open = true;
    while (keep_open) {
        size_t head_end;
        // The buffer outlives one request: bytes read beyond the current body are the start of the
        // next request, so it is searched before reading more.
        while ((head_end = buffer.find("\r\n\r\n")) == std::string::npos)
            if (!read_more()) goto done;
        {
            RecordedRequest request;
            request.connection = connection;
            // The four bytes of the blank line's ending are kept in the recorded head but left out
            // of what parse_head sees.
            request.head = buffer.substr(0, head_end + 4);
            if (!parse_head(std::string_view(buffer).substr(0, head_end), request)) break;
            buffer.erase(0, head_end + 4);
            // Without a Content-Length the body counts as empty.
            size_t length = 0;
            if (auto value = request.header("Content-Length")) length = std::stoul(*value);
            // A client that sent this header may hold its body back until the interim answer
            // comes, so it has to go out before the body is read.
            if (auto expect = request.header("Expect"); expect && iequals(*expect, "100-continue"))
                send_all(fd, "HTTP/1.1 100 Continue\r\n\r\n");
            while (buffer.size() < length)
                if (!read_more()) goto done;
            request.body = buffer.substr(0, length);
            buffer.erase(0, length);

            Handler handler;
            {
                // The request is recorded once its body is complete and before the handler runs.
                // The handler is copied out and called without the lock, so it may take its time
                // or call the server's own methods, which lock the same mutex.
                std::lock_guard lock(state_->mutex);
                state_->requests.push_back(request);
                handler = state_->handler;
            }
            state_->changed.notify_all();
            CannedResponse response = handler(request);

            if (response.hang_up) break;
            if (response.never_answer) {
                // Holds the connection open without an answer; the wait releases the mutex, so
                // other connections carry on.
                std::unique_lock lock(state_->mutex);
                state_->changed.wait(lock, [&] { return state_->stopping; });
                break;
            }
            // Either side can end keep-alive: the answer through its close field, or the client
            // through a "Connection: close" header.
            keep_open =
                !response.close && !iequals(request.header("Connection").value_or(""), "close");
            std::string head = status_line(response.status);
            for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
            if (response.chunks.empty())
                head += "Content-Length: " +
                        std::to_string(response.body.size() * response.body_repeats) + "\r\n";
            else
                head += "Transfer-Encoding: chunked\r\n";
            if (!keep_open) head += "Connection: close\r\n";
            head += "\r\n";
            if (response.chunks.empty()) head += response.body;
            // For an answer without chunks, head already holds the first copy of the body, so the
            // slow part can run on into it. The limit keeps a large trickle_bytes within the text;
            // what was trickled is then erased so that it is not sent twice.
            const std::size_t trickled = std::min(response.trickle_bytes, head.size());
            for (std::size_t at = 0; at < trickled; ++at)
                if (!send_all(fd, head.substr(at, 1)) || !pause(response.trickle_delay)) goto done;
            head.erase(0, trickled);
            if (response.chunks.empty()) {
                if (!send_all(fd, head)) break;
                for (std::size_t repeat = 1; repeat < response.body_repeats; ++repeat)
                    if (!send_all(fd, response.body)) goto done;
                // The client has seen no "Connection: close" header at this point, so it may still
                // count the connection as reusable.
                if (response.close_silently) break;
                continue;
            }
            if (!send_all(fd, head)) break;
            for (const auto& piece : response.chunks) {
                if (piece.empty()) continue;  // an empty chunk would end the body early
                char size[32];
                // Chunk sizes are written in hexadecimal: a piece of 26 bytes is preceded by "1a"
                // and CRLF.
                std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
                if (!send_all(fd, std::string(size) + piece + "\r\n")) goto done;
                if (response.chunk_delay.count() > 0 && !pause(response.chunk_delay)) goto done;
            }
            // The chunk of size zero tells the client that the body is complete.
            if (!send_all(fd, "0\r\n\r\n") || response.close_silently) break;
        }
    }
done:
    // Removal and close happen under one lock. Otherwise the system could hand the number to a new
    // connection while it was still listed, and the destructor could shut down the wrong one.
    std::lock_guard lock(state_->mutex);
    state_->open_fds.erase(fd);
    ::close(fd);
}

uint16_t refused_port() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback_address(0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot bind on 127.0.0.1");
    // The port has to be read before the close, while the descriptor still names the bound socket.
    uint16_t port = bound_port(fd);
    ::close(fd);  // bound, never listened: nothing answers on this port now
    return port;
}

}  // namespace quor::test
