/*
 * Builds the header list of a request from the login kept in settings.json and the caller's own
 * headers. standard_headers first asks may_carry_credentials about the URL, and reads the token
 * and business id only if it agrees, so the stored values are not attached for a plain http host
 * beyond this machine. They are looked up anew on each call.
 */
#include "http/credentials.hpp"

#include "http/url_parts.hpp"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

namespace quor {

namespace {

// Only an address literal counts: a name such as "127.example.com" resolves
// wherever its owner wants.
bool is_loopback_host(std::string_view host) {
    if (host == "localhost" || host == "::1") return true;
    in_addr address{};
    std::string text(host);
    return inet_pton(AF_INET, text.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

}  // namespace

std::expected<std::string, AppError> get_token(const App& app) {
    auto store = app.stores().find("settings.json");
    if (!store) return std::unexpected(AppError::store_not_found());
    auto token = store->get("token");
    if (!token || !token->is_string()) return std::unexpected(AppError::token_not_found());
    return token->get<std::string>();
}

std::optional<std::string> stored_business_id(const App& app) {
    auto store = app.stores().find("settings.json");
    if (!store) return std::nullopt;
    auto id = store->get("businessId");
    // The type test has to come before get_ref, which throws on a value that is not a string.
    if (!id || !id->is_string() || id->get_ref<const std::string&>().empty()) return std::nullopt;
    return id->get<std::string>();
}

bool may_carry_credentials(std::string_view url) {
    std::string scheme = url_scheme(url);
    if (scheme == "https") return true;
    if (scheme != "http") return false;
    auto host = url_host(url);
    return host && is_loopback_host(*host);
}

HeaderList standard_headers(const App& app, std::string_view url,
                            const std::optional<CallerHeaders>& caller) {
    HeaderList headers;
    headers.emplace_back("Content-Type", "application/json");
    if (may_carry_credentials(url)) {
        // A missing token is no error here: the header is left out and the list is still built.
        if (auto token = get_token(app)) headers.emplace_back("Authorization", "Bearer " + *token);
        if (auto business = stored_business_id(app)) headers.emplace_back("businessid", *business);
    }
    // Applied last, so that set_header finds the standard entries and replaces them.
    if (caller)
        for (const auto& [name, value] : *caller) set_header(headers, name, value);
    return headers;
}

}  // namespace quor
