#pragma once
// The parts of an http(s) URL that the client and the credential rules judge
// a request by, read as libcurl itself reads them.

#include <optional>
#include <string>
#include <string_view>

namespace quor {

// "{scheme}://{host}:{port}" of an http(s) URL, the port filled in when the
// URL has none; nullopt when libcurl cannot parse it.
std::optional<std::string> url_origin(std::string_view url);

// "http" or "https" of a URL (lower-cased), or empty when it has neither.
std::string url_scheme(std::string_view url);

// The host of an http(s) URL as libcurl itself reads it (lower-cased, IPv6
// brackets removed), so a check on it judges the host the request really goes
// to; nullopt when libcurl cannot parse the URL.
std::optional<std::string> url_host(std::string_view url);

}  // namespace quor
