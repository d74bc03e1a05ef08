// The request's road: the redirect chain (http/redirect_policy.hpp), then each
// hop on a pooled handle (http/handle_pool.hpp) with the options every request
// takes, its bytes watched for the stall clock, its failure judged by
// http/transfer_failure.hpp.

#include "http/http_client.hpp"

#include "app/json_decode.hpp"
#include "http/handle_pool.hpp"
#include "http/redirect_policy.hpp"
#include "http/socket_arrivals.hpp"
#include "http/tls_floor.hpp"
#include "http/transfer_failure.hpp"
#include "http/url_parts.hpp"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <mutex>

namespace quor {

namespace {

std::once_flag curl_init_once;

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
        if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared) != CURLE_OK ||
            declared <= 0)
            return;
        response.body.reserve(
            std::min(static_cast<std::size_t>(declared), request->max_body_bytes));
    }

    void report_status() {
        learn_status();
        if (redirecting || status_reported) return;
        status_reported = true;
        if (request->on_status) request->on_status(response.status);
    }

    FailedTransfer failed() const {
        return {easy, request, too_large, stalled, aborted, answer_began};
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

std::optional<std::string> HttpResponse::header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (header_name_equals(key, name)) return value;
    return std::nullopt;
}

HttpClient::HttpClient(ProxySettings proxies, std::string ca_bundle)
    : proxies_(std::move(proxies)), ca_bundle_(std::move(ca_bundle)) {
    std::call_once(curl_init_once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    pool_ = std::make_unique<HandlePool>();
}

HttpClient::~HttpClient() = default;

bool is_write(std::string_view method, HttpRequest::Effect effect) {
    switch (effect) {
        case HttpRequest::Effect::Read:
            return false;
        case HttpRequest::Effect::Write:
            return true;
        case HttpRequest::Effect::ByMethod:
            break;
    }
    return method != "GET" && method != "HEAD";
}

std::expected<HttpResponse, HttpError> HttpClient::send(const HttpRequest& request) const {
    // Checked here, for every caller: a CR or LF in a header would let a value
    // from the store or the page inject headers or a second request, and a
    // framing or connection header would make the server read the request
    // otherwise than libcurl wrote it (the rest of a body as a next request).
    if (auto unsafe = find_unsafe_header(request.headers))
        return std::unexpected(http_error(FailureKind::RefusedByProgram, *unsafe));
    if (auto own = find_transport_header(request.headers))
        return std::unexpected(http_error(FailureKind::RefusedByProgram, *own));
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
                http_error(FailureKind::InvalidAnswer,
                           fmt::format("Maximum ({}) redirects followed", max_redirects)));
        std::string& location = answer->redirect_to;
        bool elsewhere = !first_origin || url_origin(location) != first_origin;
        Hop next = next_hop(hop, answer->response.status, std::move(location),
                            !(left_first_origin || elsewhere));
        if (auto refused = refused_elsewhere(next, elsewhere)) return std::unexpected(*refused);
        left_first_origin = left_first_origin || elsewhere;
        hop = std::move(next);
    }
}

std::expected<HttpClient::HopAnswer, HttpError> HttpClient::send_once(const HttpRequest& request,
                                                                      const Hop& hop) const {
    const std::string& method = hop.method;
    const std::string& url = hop.url;
    const std::optional<std::string>& body = hop.body;
    std::string scheme = url_scheme(url);
    if (scheme.empty())
        return std::unexpected(
            http_error(FailureKind::InvalidArgs,
                       "unsupported URL (only http and https): " + decode::excerpt(url)));

    const std::string origin = url_origin(url).value_or(std::string());
    auto kept = pool_->acquire(origin);
    CURL* easy = kept.easy;
    if (!easy) return std::unexpected(http_error(FailureKind::Other, "cannot create a request"));
    Transfer transfer{&request, {}};
    transfer.easy = easy;
    char error_buffer[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(easy, CURLOPT_SHARE, pool_->share());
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
                     static_cast<long>(HandlePool::connections_per_handle));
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
                failure = http_error(FailureKind::InvalidAnswer,
                                     fmt::format("a {} answer whose Location cannot be followed",
                                                 transfer.response.status));
        } else {
            transfer.report_status();
        }
    } else {
        failure = transfer_failure(transfer.failed(), code, error_buffer, hop.write);
    }
    curl_slist_free_all(header_list);
    pool_->release(std::move(kept), origin);

    if (failure) return std::unexpected(std::move(*failure));
    return HopAnswer{std::move(transfer.response), std::move(redirect_to)};
}

}  // namespace quor
