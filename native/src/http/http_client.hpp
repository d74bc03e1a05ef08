#pragma once
// The one HTTP client that every HTTP-based command shares. It keeps
// connections pooled across requests and threads, follows up to 10 redirects,
// verifies TLS and speaks only http and https. Every call ends: a connection
// not made within the connect time-out fails, and so does a transfer that
// stalls (no byte for the stall limit), while a stream goes on as long as
// bytes arrive. A redirect to another origin (scheme, host and port) is
// followed without the request's headers: the login, the business id and
// whatever the caller added were meant for the first origin only; and only
// as a GET or HEAD, so no body (a password perhaps) goes to the other host.
//
// Sent once: a write (any method but GET and HEAD, unless the caller says the
// request only reads) goes on a fresh connection of its own, so it is never
// sent twice: libcurl sends a request again by itself, body or none, when a
// kept connection dies before any answer, and a write the server carried out
// before it went down would then be done twice. A read keeps the pooled
// connections, and libcurl's one re-send on a fresh connection saves it when
// a kept one died (every server closes idle connections).

#include "app/failure_kind.hpp"
#include "http/header_checks.hpp"
#include "http/proxy_settings.hpp"

#include <chrono>
#include <cstddef>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quor {

class HandlePool;  // http/handle_pool.hpp
struct Hop;        // http/redirect_policy.hpp

struct HttpRequest {
    std::string method = "GET";
    // Whether the request may change something on the server. By method: GET
    // and HEAD read, every other method writes; a POST that only reads (a
    // GraphQL query) says so, and may then be sent again on a dead kept
    // connection.
    enum class Effect { ByMethod, Read, Write };
    Effect effect = Effect::ByMethod;
    std::string url;
    HeaderList headers;
    std::optional<std::string> body;
    // When set, the body is handed over chunk by chunk instead of being kept;
    // returning false aborts the transfer.
    std::function<bool(std::string_view chunk)> on_body_chunk;
    // Called once the status line and headers are in, before the body.
    std::function<void(long status)> on_status;
    long timeout_ms = 0;  // the whole call; 0: none
    // The connection must be made within this, inside the stall limit below.
    long connect_timeout_ms = default_connect_timeout_ms;
    // The call fails when no byte moved for this long (a silent server): one
    // clock for the whole call, from its start (connecting included) and
    // across libcurl's own re-send of a request on a dead kept connection.
    // Every byte that comes in counts, the status line's and headers' too,
    // even before a line is whole.
    // The page's fetch client keeps the same limit (web/src/lib/call-limit.ts).
    std::chrono::seconds stall_limit = default_stall_limit;
    static constexpr long default_connect_timeout_ms = 15000;
    static constexpr std::chrono::seconds default_stall_limit{60};
    // A body kept in memory (not streamed) larger than this is refused: a
    // hostile or broken server must not make the program take all memory.
    // A whole table of a large shop is read in one answer (every client:
    // 62 MB at 50,000), so the bound leaves room for four times that.
    std::size_t max_body_bytes = default_max_body_bytes;
    static constexpr std::size_t default_max_body_bytes = 256u * 1024 * 1024;
};

struct HttpResponse {
    long status = 0;
    HeaderList headers;  // names as the server sent them
    std::string body;    // empty when streamed through on_body_chunk
    std::optional<std::string> header(std::string_view name) const;  // case-insensitive
};

struct HttpError {
    std::string message;
    FailureKind kind = FailureKind::Other;
    std::optional<long> status;  // when the answer's status line came
    bool aborted_by_caller = false;
    bool stalled = false;  // nothing arrived for the stall limit
};

// Whether a request of this method (and declared effect) may change
// something on the server.
bool is_write(std::string_view method, HttpRequest::Effect effect = HttpRequest::Effect::ByMethod);

class HttpClient {
  public:
    // `ca_bundle`: a file of trusted CAs read instead of the system's trust
    // store (the tests' own CA); empty: the system's.
    explicit HttpClient(ProxySettings proxies, std::string ca_bundle = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    std::expected<HttpResponse, HttpError> send(const HttpRequest& request) const;

  private:
    // A hop's answer, and the next URL when the answer is a redirect (else empty).
    struct HopAnswer {
        HttpResponse response;
        std::string redirect_to;
    };
    std::expected<HopAnswer, HttpError> send_once(const HttpRequest& request, const Hop& hop) const;

    std::unique_ptr<HandlePool> pool_;
    ProxySettings proxies_;
    std::string ca_bundle_;
};

using SharedHttpClient = std::shared_ptr<const HttpClient>;

}  // namespace quor
