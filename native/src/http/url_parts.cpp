/*
 * Takes URLs apart for the checks made on a request. url_host and url_origin go through parse and
 * part, which leave the reading to libcurl's URL parser; url_scheme only looks at the text before
 * "://" and does not ask whether the rest is valid.
 */
#include "http/url_parts.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace quor {

namespace {

std::string lower_cased(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // byte above 127 can have as a plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

using ParsedUrl = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// The URL as libcurl reads it; null when it cannot.
ParsedUrl parse(std::string_view url) {
    ParsedUrl parsed(curl_url(), &curl_url_cleanup);
    std::string text(url);
    if (parsed && curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        parsed.reset();
    return parsed;
}

std::optional<std::string> part(const ParsedUrl& parsed, CURLUPart which, unsigned flags = 0) {
    char* found = nullptr;
    if (curl_url_get(parsed.get(), which, &found, flags) != CURLUE_OK) return std::nullopt;
    std::string text(found);
    // The text belongs to libcurl's allocator, so it is copied first and then released with
    // curl_free.
    curl_free(found);
    return text;
}

}  // namespace

std::string url_scheme(std::string_view url) {
    auto colon = url.find("://");
    if (colon == std::string_view::npos) return {};
    std::string scheme = lower_cased(std::string(url.substr(0, colon)));
    if (scheme != "http" && scheme != "https") return {};
    return scheme;
}

std::optional<std::string> url_host(std::string_view url) {
    auto parsed = parse(url);
    if (!parsed) return std::nullopt;
    auto host = part(parsed, CURLUPART_HOST);
    if (!host) return std::nullopt;
    std::string_view found(*host);
    // An IPv6 host comes with its brackets: "[::1]" becomes "::1".
    if (found.starts_with('[') && found.ends_with(']')) found = found.substr(1, found.size() - 2);
    return lower_cased(std::string(found));
}

std::optional<std::string> url_origin(std::string_view url) {
    auto parsed = parse(url);
    if (!parsed) return std::nullopt;
    auto scheme = part(parsed, CURLUPART_SCHEME);
    auto host = part(parsed, CURLUPART_HOST);
    auto port = part(parsed, CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || !port) return std::nullopt;
    return lower_cased(*scheme + "://" + *host + ":" + *port);
}

}  // namespace quor
