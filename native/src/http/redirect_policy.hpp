#pragma once
// The redirect rules of the HTTP client, which follows redirects itself
// (libcurl alone would forward every header but Authorization to another
// host, over plain http too): up to 10; a redirect is an answer of status
// 301, 302, 303, 307 or 308 that carries a Location; 301, 302 and 303 turn a
// request with a body into a GET without it, 307 and 308 repeat it. A hop to
// another origin (scheme, host and port) goes without the request's headers
// but its Content-Type (the login, the business id and the caller's headers
// were meant for the first origin only), and only as a GET or HEAD: no body,
// a password perhaps, goes on to the other host.

#include "http/header_checks.hpp"
#include "http/http_client.hpp"

#include <optional>
#include <string>

namespace quor {

inline constexpr int max_redirects = 10;

bool is_redirect_status(long status);

// One request of a redirect chain: what changes from hop to hop.
struct Hop {
    std::string method;
    std::string url;
    HeaderList headers;
    std::optional<std::string> body;
    bool write = true;  // goes on a fresh connection, and is never sent twice
};

// The hop after a redirect answer of `status` to `location`; `same_origin`
// when the chain has not left the first origin.
Hop next_hop(const Hop& hop, long status, std::string location, bool same_origin);

// The refusal of a next hop that would repeat a write at another origin.
std::optional<HttpError> refused_elsewhere(const Hop& next, bool elsewhere);

}  // namespace quor
