#include "http/redirect_policy.hpp"

#include "http/transfer_failure.hpp"
#include "http/url_parts.hpp"

#include <fmt/format.h>

namespace quor {

bool is_redirect_status(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The next hop after a redirect answer, as browsers and the usual clients do
// it: 301, 302 and 303 turn into a GET without a body (HEAD stays HEAD), 307 and
// 308 repeat the request. Leaving the first origin drops every header but the
// body's type.
Hop next_hop(const Hop& hop, long status, std::string location, bool same_origin) {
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

std::optional<HttpError> refused_elsewhere(const Hop& next, bool elsewhere) {
    if (!elsewhere || next.method == "GET" || next.method == "HEAD") return std::nullopt;
    return http_error(FailureKind::RefusedByProgram,
                      fmt::format("a {} is not sent on to another origin ({})", next.method,
                                  url_origin(next.url).value_or("an unreadable address")));
}

}  // namespace quor
