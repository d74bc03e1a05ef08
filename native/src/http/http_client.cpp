#include "http/http_client.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace quor {

namespace {

std::once_flag curl_init_once;

struct Transfer {
    const HttpRequest* request;
    HttpResponse response;
    bool aborted = false;
    bool status_reported = false;
    CURL* easy = nullptr;

    void report_status() {
        if (status_reported) return;
        status_reported = true;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = status;
        if (request->on_status) request->on_status(status);
    }
};

size_t on_write(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    transfer->report_status();
    if (transfer->request->on_body_chunk) {
        if (!transfer->request->on_body_chunk(std::string_view(data, bytes))) {
            transfer->aborted = true;
            return CURL_WRITEFUNC_ERROR;
        }
    } else {
        transfer->response.body.append(data, bytes);
    }
    return bytes;
}

size_t on_header(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
        // A new response (after a redirect or a 100 Continue): start over.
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

// One libcurl share object pools connections, DNS answers and TLS sessions
// across all requests, whichever thread sends them.
struct HttpClient::Shared {
    CURLSH* handle = nullptr;
    std::array<std::mutex, CURL_LOCK_DATA_LAST> locks;

    Shared() {
        handle = curl_share_init();
        if (!handle) throw std::runtime_error("cannot create the HTTP client");
        curl_share_setopt(handle, CURLSHOPT_LOCKFUNC, &Shared::lock);
        curl_share_setopt(handle, CURLSHOPT_UNLOCKFUNC, &Shared::unlock);
        curl_share_setopt(handle, CURLSHOPT_USERDATA, this);
        curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
        curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
        curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    }
    ~Shared() {
        for (CURL* easy : idle) curl_easy_cleanup(easy);
        curl_share_cleanup(handle);
    }

    // Request handles are kept for reuse: a fresh one builds its own event
    // loop (a socket pair and several system calls) on every request.
    std::mutex idle_lock;
    std::vector<CURL*> idle;

    CURL* acquire() {
        {
            std::lock_guard lock(idle_lock);
            if (!idle.empty()) {
                CURL* easy = idle.back();
                idle.pop_back();
                return easy;
            }
        }
        return curl_easy_init();
    }

    void release(CURL* easy) {
        // Every option back to its default, so that no pointer into the
        // finished request (its headers, body, error buffer) is kept.
        curl_easy_reset(easy);
        std::lock_guard lock(idle_lock);
        if (idle.size() < 64) {
            idle.push_back(easy);
            return;
        }
        curl_easy_cleanup(easy);
    }

    static void lock(CURL*, curl_lock_data data, curl_lock_access, void* user) {
        static_cast<Shared*>(user)->locks[data].lock();
    }
    static void unlock(CURL*, curl_lock_data data, void* user) {
        static_cast<Shared*>(user)->locks[data].unlock();
    }
};

bool header_name_equals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<std::string> HttpResponse::header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (header_name_equals(key, name)) return value;
    return std::nullopt;
}

std::string url_scheme(std::string_view url) {
    auto colon = url.find("://");
    if (colon == std::string_view::npos) return {};
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "http" && scheme != "https") return {};
    return scheme;
}

std::optional<std::string> url_host(std::string_view url) {
    CURLU* parsed = curl_url();
    if (!parsed) return std::nullopt;
    std::string text(url);
    std::optional<std::string> host;
    char* part = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
        std::string_view found(part);
        if (found.starts_with('[') && found.ends_with(']'))
            found = found.substr(1, found.size() - 2);
        host = std::string(found);
        std::transform(host->begin(), host->end(), host->begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    curl_free(part);
    curl_url_cleanup(parsed);
    return host;
}

bool is_safe_header_text(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::optional<std::string> find_unsafe_header(const HeaderList& headers) {
    for (const auto& [name, value] : headers)
        if (name.empty() || !is_safe_header_text(name) || !is_safe_header_text(value) ||
            name.find(':') != std::string::npos)
            return "invalid header: " +
                   (is_safe_header_text(name) ? name : std::string("(unprintable)"));
    return std::nullopt;
}

HttpClient::HttpClient(ProxySettings proxies) : proxies_(std::move(proxies)) {
    std::call_once(curl_init_once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    shared_ = std::make_unique<Shared>();
}

HttpClient::~HttpClient() = default;

std::expected<HttpResponse, HttpError> HttpClient::send(const HttpRequest& request) const {
    std::string scheme = url_scheme(request.url);
    if (scheme.empty())
        return std::unexpected(HttpError{"unsupported URL (only http and https): " + request.url});
    // Checked here, for every caller: a CR or LF in a header would let a value
    // from the store or the page inject headers or a second request.
    if (auto unsafe = find_unsafe_header(request.headers))
        return std::unexpected(HttpError{*unsafe});

    CURL* easy = shared_->acquire();
    if (!easy) return std::unexpected(HttpError{"cannot create a request"});
    Transfer transfer{&request, {}, false, false, easy};
    char error_buffer[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(easy, CURLOPT_SHARE, shared_->handle);
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // The pool keeps this many idle connections (libcurl's default is 5): a
    // screen fires a few dozen reads at once, and each would otherwise open a
    // new connection the next time.
    curl_easy_setopt(easy, CURLOPT_MAXCONNECTS, 64L);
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

    if (request.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (request.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    if (request.body) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body->size()));
        if (request.method == "GET") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "GET");
    }

    curl_slist* header_list = nullptr;
    bool has_expect = false;
    bool has_content_type = false;
    for (const auto& [name, value] : request.headers) {
        if (header_name_equals(name, "Expect")) has_expect = true;
        if (header_name_equals(name, "Content-Type")) has_content_type = true;
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        header_list = curl_slist_append(header_list, line.c_str());
    }
    // libcurl would add "Expect: 100-continue" to large bodies and a form
    // content type to bodies without one; neither was asked for.
    if (!has_expect) header_list = curl_slist_append(header_list, "Expect:");
    if (request.body && !has_content_type)
        header_list = curl_slist_append(header_list, "Content-Type:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, header_list);

    CURLcode code = curl_easy_perform(easy);
    if (code == CURLE_OK) transfer.report_status();
    curl_slist_free_all(header_list);
    shared_->release(easy);

    if (code != CURLE_OK) {
        std::string message = error_buffer[0] ? error_buffer : curl_easy_strerror(code);
        return std::unexpected(HttpError{message, transfer.aborted});
    }
    return std::move(transfer.response);
}

}  // namespace quor
