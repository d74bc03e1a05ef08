#include "http/http_client.hpp"
#include "app/json_decode.hpp"
#include "http/socket_arrivals.hpp"
#include "http/tls_floor.hpp"
#include "http/url_parts.hpp"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace quor {

namespace {

std::once_flag curl_init_once;

bool is_redirect_status(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

using Clock = std::chrono::steady_clock;

struct Transfer {
    const HttpRequest* request;
    HttpResponse response;
    bool aborted = false;
    bool too_large = false;
    // The stall clock: the call's start, then each byte that moved. libcurl's
    // own low-speed limit starts only once connected and again on each of its
    // re-sends, so a silent server could hold a call for several limits.
    Clock::time_point last_byte = Clock::now();
    curl_off_t moved = 0;  // bytes up and down as the progress report counts them
    // Every byte that comes in on the handle's sockets, headers included.
    SocketArrivals* arrivals = nullptr;
    bool stalled = false;
    bool answer_began = false;  // a status line came
    bool status_known = false;
    bool status_reported = false;
    bool redirecting = false;  // this hop's answer is a redirect: its body is not the answer
    CURL* easy = nullptr;

    // Called at the first byte of the body, or at the end when there is none.
    // A redirect is known by its status and its own Location header, which
    // are in by then: libcurl fills CURLINFO_REDIRECT_URL only once the whole
    // answer is in, so a 3xx with a body would otherwise pass for the answer.
    void learn_status() {
        if (status_known) return;
        status_known = true;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = status;
        redirecting = is_redirect_status(status) && response.header("Location").has_value();
    }

    // Room for the body its length announces, within the bound: a large
    // answer is then written once, not copied at each doubling of the text
    // (twice its size held for a moment). Pages are taken only as bytes come,
    // so a length announced and never sent costs nothing.
    void reserve_declared_length() {
        curl_off_t declared = -1;
        if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared) != CURLE_OK || declared <= 0)
            return;
        response.body.reserve(std::min(static_cast<std::size_t>(declared), request->max_body_bytes));
    }

    void report_status() {
        learn_status();
        if (redirecting || status_reported) return;
        status_reported = true;
        if (request->on_status) request->on_status(response.status);
    }
};

size_t on_write(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    transfer->last_byte = Clock::now();
    transfer->report_status();
    if (transfer->redirecting) return bytes;
    if (transfer->request->on_body_chunk) {
        if (!transfer->request->on_body_chunk(std::string_view(data, bytes))) {
            transfer->aborted = true;
            return CURL_WRITEFUNC_ERROR;
        }
    } else {
        if (transfer->response.body.size() + bytes > transfer->request->max_body_bytes) {
            transfer->too_large = true;
            return CURL_WRITEFUNC_ERROR;
        }
        if (transfer->response.body.empty()) transfer->reserve_declared_length();
        transfer->response.body.append(data, bytes);
    }
    return bytes;
}

// Called by libcurl about once a second for the whole call, connecting and
// its own re-sends included: a call ends once nothing moved for the limit.
int check_stall(void* user, curl_off_t, curl_off_t down, curl_off_t, curl_off_t up) {
    auto* transfer = static_cast<Transfer*>(user);
    auto now = Clock::now();
    // Both looks run each time, so that neither count is left stale.
    const bool body_moved = down + up != transfer->moved;
    const bool bytes_came = transfer->arrivals && transfer->arrivals->bytes_arrived();
    if (body_moved || bytes_came) {
        transfer->moved = down + up;
        transfer->last_byte = now;
    }
    if (now - transfer->last_byte < transfer->request->stall_limit) return 0;
    transfer->stalled = true;
    return 1;
}

int watch_socket(void* user, curl_socket_t fd, curlsocktype) {
    static_cast<SocketArrivals*>(user)->watch(fd);
    return CURL_SOCKOPT_OK;
}

size_t on_header(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    transfer->last_byte = Clock::now();
    std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
        // A new response (after a redirect or a 100 Continue): start over.
        transfer->answer_began = true;
        transfer->response.headers.clear();
        return bytes;
    }
    auto colon = line.find(':');
    if (colon == std::string_view::npos) return bytes;
    auto trim = [](std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' '))
            s.remove_suffix(1);
        return s;
    };
    transfer->response.headers.emplace_back(std::string(trim(line.substr(0, colon))),
                                            std::string(trim(line.substr(colon + 1))));
    return bytes;
}

}  // namespace

// One libcurl share object keeps the DNS answers and TLS sessions of every
// request, whichever thread sends it. Connections are pooled in the request
// handles themselves: a shared connection cache puts every request's search
// and return of its connection under one lock (with a liveness poll of the
// socket inside it), which made 64 calls at once wait for each other.
struct HttpClient::Shared {
    CURLSH* handle = nullptr;
    std::array<std::mutex, CURL_LOCK_DATA_LAST> locks;

    Shared() {
        handle = curl_share_init();
        if (!handle) throw std::runtime_error("cannot create the HTTP client");
        curl_share_setopt(handle, CURLSHOPT_LOCKFUNC, &Shared::lock);
        curl_share_setopt(handle, CURLSHOPT_UNLOCKFUNC, &Shared::unlock);
        curl_share_setopt(handle, CURLSHOPT_USERDATA, this);
        curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
        curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    }
    ~Shared() {
        for (const Kept& kept : idle) curl_easy_cleanup(kept.easy);
        curl_share_cleanup(handle);
    }

    // Request handles are kept for reuse, each with the connections it opened
    // (a fresh one would also build its own event loop, a socket pair and
    // several system calls, on every request). Each remembers the origins it
    // last talked to, as many as it keeps connections, so that a request
    // takes a handle with an open connection to its server when one is idle.
    static constexpr std::size_t max_idle = 64;
    static constexpr std::size_t connections_per_handle = 4;
    struct Kept {
        CURL* easy = nullptr;
        std::vector<std::string> origins;  // most recent first
        SocketArrivals arrivals;           // the sockets of the connections it keeps
    };
    std::mutex idle_lock;
    std::vector<Kept> idle;  // most recently released last

    Kept acquire(std::string_view origin) {
        {
            std::lock_guard lock(idle_lock);
            if (!idle.empty()) {
                auto holds = std::find_if(idle.rbegin(), idle.rend(), [&](const Kept& kept) {
                    return std::find(kept.origins.begin(), kept.origins.end(), origin) !=
                           kept.origins.end();
                });
                auto at = holds != idle.rend() ? std::prev(holds.base()) : std::prev(idle.end());
                Kept kept = std::move(*at);
                idle.erase(at);
                return kept;
            }
        }
        return {curl_easy_init(), {}, {}};
    }

    void release(Kept kept, std::string_view origin) {
        // Every option back to its default, so that no pointer into the
        // finished request (its headers, body, error buffer) is kept; the
        // handle's connections stay open for the next request.
        curl_easy_reset(kept.easy);
        auto& origins = kept.origins;
        std::erase(origins, origin);
        origins.insert(origins.begin(), std::string(origin));
        if (origins.size() > connections_per_handle) origins.resize(connections_per_handle);
        std::lock_guard lock(idle_lock);
        if (idle.size() < max_idle) {
            idle.push_back(std::move(kept));
            return;
        }
        curl_easy_cleanup(kept.easy);
    }

    static void lock(CURL*, curl_lock_data data, curl_lock_access, void* user) {
        static_cast<Shared*>(user)->locks[data].lock();
    }
    static void unlock(CURL*, curl_lock_data data, void* user) {
        static_cast<Shared*>(user)->locks[data].unlock();
    }
};

std::optional<std::string> HttpResponse::header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (header_name_equals(key, name)) return value;
    return std::nullopt;
}

HttpClient::HttpClient(ProxySettings proxies, std::string ca_bundle)
    : proxies_(std::move(proxies)), ca_bundle_(std::move(ca_bundle)) {
    std::call_once(curl_init_once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    shared_ = std::make_unique<Shared>();
}

HttpClient::~HttpClient() = default;

// The next hop after a redirect answer, as browsers and the usual clients do
// it: 301, 302 and 303 turn into a GET without a body (HEAD stays HEAD), 307 and
// 308 repeat the request. Leaving the first origin drops every header but the
// body's type.
HttpClient::Hop HttpClient::next_hop(const Hop& hop, long status, std::string location,
                                     bool same_origin) {
    Hop next{hop.method, std::move(location), {}, hop.body, hop.write};
    bool becomes_get = (status == 301 || status == 302 || status == 303) && hop.method != "GET" &&
                       hop.method != "HEAD";
    if (becomes_get) {
        // The write was answered (by the redirect); what follows only reads.
        next.method = "GET";
        next.body.reset();
        next.write = false;
    }
    for (const auto& header : hop.headers) {
        bool body_type = header_name_equals(header.first, "Content-Type");
        if (body_type && !next.body) continue;
        if (same_origin || body_type) next.headers.push_back(header);
    }
    return next;
}

bool is_write(std::string_view method, HttpRequest::Effect effect) {
    switch (effect) {
        case HttpRequest::Effect::Read: return false;
        case HttpRequest::Effect::Write: return true;
        case HttpRequest::Effect::ByMethod: break;
    }
    return method != "GET" && method != "HEAD";
}

namespace {

HttpError failed(FailureKind kind, std::string message) {
    HttpError error;
    error.message = std::move(message);
    error.kind = kind;
    return error;
}

}  // namespace

std::expected<HttpResponse, HttpError> HttpClient::send(const HttpRequest& request) const {
    // Checked here, for every caller: a CR or LF in a header would let a value
    // from the store or the page inject headers or a second request, and a
    // framing or connection header would make the server read the request
    // otherwise than libcurl wrote it (the rest of a body as a next request).
    if (auto unsafe = find_unsafe_header(request.headers))
        return std::unexpected(failed(FailureKind::RefusedByProgram, *unsafe));
    if (auto own = find_transport_header(request.headers))
        return std::unexpected(failed(FailureKind::RefusedByProgram, *own));
    constexpr int max_redirects = 10;
    const std::optional<std::string> first_origin = url_origin(request.url);
    Hop hop{request.method, request.url, request.headers, request.body,
            is_write(request.method, request.effect)};
    bool left_first_origin = false;
    for (int redirects = 0;; ++redirects) {
        auto answer = send_once(request, hop);
        if (!answer) return std::unexpected(std::move(answer).error());
        if (answer->redirect_to.empty()) return std::move(answer->response);
        if (redirects == max_redirects)
            return std::unexpected(
                failed(FailureKind::InvalidAnswer, "Maximum (10) redirects followed"));
        std::string& location = answer->redirect_to;
        bool elsewhere = !first_origin || url_origin(location) != first_origin;
        Hop next = next_hop(hop, answer->response.status, std::move(location),
                            !(left_first_origin || elsewhere));
        if (elsewhere && next.method != "GET" && next.method != "HEAD")
            return std::unexpected(failed(
                FailureKind::RefusedByProgram,
                fmt::format("a {} is not sent on to another origin ({})", next.method,
                            url_origin(next.url).value_or("an unreadable address"))));
        left_first_origin = left_first_origin || elsewhere;
        hop = std::move(next);
    }
}

namespace {

// Why no connection was made (refused, no such host, a certificate that
// cannot be verified, no TLS agreement), if none was: not a byte of the
// request left this machine. A refused certificate and a failed agreement
// are kinds of their own: a shop behind an inspecting proxy, or with its
// computer's clock wrong, must not read them as an outage.
std::optional<FailureKind> never_connected(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_SSL_CERTPROBLEM:  // our own client certificate: we send none
            return FailureKind::Unreached;
        // Untrusted, expired, for another host, or no trust store to check it with.
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
            return FailureKind::CertificateRefused;
        // A server that offers only what the TLS floor refuses, or no TLS at all.
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CIPHER:
            return FailureKind::TlsRefused;
        default:
            return std::nullopt;
    }
}

// The connection went away (or was never answered on) after the request went out.
bool connection_lost(CURLcode code) {
    switch (code) {
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_PARTIAL_FILE:
        case CURLE_SEND_FAIL_REWIND:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
            return true;
        default:
            return false;
    }
}

constexpr std::string_view unanswered_write_text =
    "the connection closed before any answer; the request was not sent again, as the server "
    "may have carried it out";

// What a finished transfer's failure was, judged by what is known of it: the
// CURLcode, our own stall clock and size cap, whether any of the request
// left (libcurl counts the request bytes it wrote) and whether an answer began.
HttpError transfer_failure(const Transfer& transfer, CURLcode code, const char* error_buffer,
                           bool write) {
    const HttpRequest& request = *transfer.request;
    long request_bytes = 0;
    curl_off_t ready_to_send = 0;  // 0: no connection ever got as far as the request
    curl_easy_getinfo(transfer.easy, CURLINFO_REQUEST_SIZE, &request_bytes);
    curl_easy_getinfo(transfer.easy, CURLINFO_PRETRANSFER_TIME_T, &ready_to_send);
    const bool sent = request_bytes > 0 || ready_to_send > 0;
    const bool unanswered = !transfer.answer_began;
    std::optional<long> status;
    if (transfer.answer_began) {
        long answered = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &answered);
        if (answered > 0) status = answered;
    }
    auto with_status = [&](HttpError error) {
        error.status = status;
        return error;
    };
    std::string curl_text = error_buffer[0] ? error_buffer : curl_easy_strerror(code);

    if (transfer.too_large)
        return with_status(failed(FailureKind::TooLarge,
                                  fmt::format("the answer is larger than {} MiB",
                                              request.max_body_bytes / (1024 * 1024))));
    if (transfer.stalled) {
        HttpError error = failed(
            FailureKind::Stalled,
            fmt::format("Operation too slow: nothing arrived for {} seconds",
                        request.stall_limit.count()));
        error.stalled = true;
        if (!sent) error.kind = FailureKind::Unreached;
        else if (write && unanswered) error.kind = FailureKind::UnansweredWrite;
        return with_status(std::move(error));
    }
    if (transfer.aborted) {
        HttpError error = with_status(failed(FailureKind::Other, curl_text));
        error.aborted_by_caller = true;
        return error;
    }
    if (auto unreached = never_connected(code))
        return failed(*unreached, curl_text + " (nothing was sent)");
    if (code == CURLE_OPERATION_TIMEDOUT && !sent)
        return failed(FailureKind::Unreached, curl_text + " (nothing was sent)");
    if (code == CURLE_OPERATION_TIMEDOUT)
        return with_status(failed(
            write && unanswered ? FailureKind::UnansweredWrite : FailureKind::TimedOut, curl_text));
    if (connection_lost(code) && write && unanswered)
        return failed(FailureKind::UnansweredWrite, std::string(unanswered_write_text));
    if (code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_URL_MALFORMAT)
        return failed(FailureKind::InvalidArgs, curl_text);
    return with_status(failed(FailureKind::Other, curl_text));
}

}  // namespace

std::expected<HttpClient::HopAnswer, HttpError> HttpClient::send_once(const HttpRequest& request,
                                                                      const Hop& hop) const {
    const std::string& method = hop.method;
    const std::string& url = hop.url;
    const std::optional<std::string>& body = hop.body;
    std::string scheme = url_scheme(url);
    if (scheme.empty())
        return std::unexpected(failed(FailureKind::InvalidArgs,
                                      "unsupported URL (only http and https): " +
                                          decode::excerpt(url)));

    const std::string origin = url_origin(url).value_or(std::string());
    auto kept = shared_->acquire(origin);
    CURL* easy = kept.easy;
    if (!easy) return std::unexpected(failed(FailureKind::Other, "cannot create a request"));
    Transfer transfer{&request, {}};
    transfer.easy = easy;
    char error_buffer[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(easy, CURLOPT_SHARE, shared_->handle);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    require_tls_floor(easy);
    if (!ca_bundle_.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, ca_bundle_.c_str());
    // Redirects are followed by send(), which decides what travels on.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // The idle connections a handle keeps, one for each origin it remembers;
    // with up to 64 handles kept, a screen's few dozen reads at once find
    // theirs open the next time.
    curl_easy_setopt(easy, CURLOPT_MAXCONNECTS,
                     static_cast<long>(Shared::connections_per_handle));
    // No time-out cuts a slow answer, but a peer that vanished without a
    // reset (a restarted router, a NAT that dropped the mapping while the
    // back office worked out a report) would hold the call and its worker for
    // ever: probes after a minute of silence end such a call within minutes
    // and keep the mapping alive meanwhile. A live server answers them.
    curl_easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(easy, CURLOPT_TCP_KEEPIDLE, 60L);
    curl_easy_setopt(easy, CURLOPT_TCP_KEEPINTVL, 20L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error_buffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &on_write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &on_header);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    std::string proxy = proxies_.proxy_for_scheme(scheme);
    curl_easy_setopt(easy, CURLOPT_PROXY, proxy.c_str());  // "" means direct, env ignored
    if (proxies_.no_proxy) curl_easy_setopt(easy, CURLOPT_NOPROXY, proxies_.no_proxy->c_str());
    if (request.timeout_ms > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, request.timeout_ms);
    if (request.connect_timeout_ms > 0)
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, request.connect_timeout_ms);
    // Every socket the handle makes is watched, whatever this call's limit:
    // a later call may go over its connection.
    kept.arrivals.rebase();
    transfer.arrivals = &kept.arrivals;
    curl_easy_setopt(easy, CURLOPT_SOCKOPTFUNCTION, &watch_socket);
    curl_easy_setopt(easy, CURLOPT_SOCKOPTDATA, &kept.arrivals);
    if (request.stall_limit.count() > 0) {
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &check_stall);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    }

    // A write never goes over a kept connection: had that one died, libcurl
    // would send the request again on a fresh one by itself, whether or not
    // the server had carried it out. On a connection of its own it is sent
    // once, and a hang-up is the caller's to hear of.
    if (hop.write) curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);

    if (method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    if (body) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body->data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        if (method == "GET") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "GET");
    }

    curl_slist* header_list = nullptr;
    bool has_content_type = false;
    for (const auto& [raw_name, value] : hop.headers) {
        // The name as HTTP reads it: blanks around it are no part of it.
        std::string name(trimmed_header_name(raw_name));
        if (header_name_equals(name, "Content-Type")) has_content_type = true;
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        header_list = curl_slist_append(header_list, line.c_str());
    }
    // libcurl would add "Expect: 100-continue" to large bodies and a form
    // content type to bodies without one; neither was asked for.
    header_list = curl_slist_append(header_list, "Expect:");
    if (body && !has_content_type) header_list = curl_slist_append(header_list, "Content-Type:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, header_list);

    // A streamed answer (a report of hundreds of megabytes) is taken in large
    // pieces: libcurl's 16 KiB default means one file write per 16 KiB.
    if (request.on_body_chunk) curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 512L * 1024);
    CURLcode code = curl_easy_perform(easy);
    std::string redirect_to;
    std::optional<HttpError> failure;
    if (code == CURLE_OK) {
        transfer.learn_status();
        char* location = nullptr;
        if (transfer.redirecting) {
            if (curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location)
                redirect_to = location;
            else
                failure = failed(FailureKind::InvalidAnswer,
                                 fmt::format("a {} answer whose Location cannot be followed",
                                             transfer.response.status));
        } else {
            transfer.report_status();
        }
    } else {
        failure = transfer_failure(transfer, code, error_buffer, hop.write);
    }
    curl_slist_free_all(header_list);
    shared_->release(std::move(kept), origin);

    if (failure) return std::unexpected(std::move(*failure));
    return HopAnswer{std::move(transfer.response), std::move(redirect_to)};
}

}  // namespace quor
