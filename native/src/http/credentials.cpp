#include "http/credentials.hpp"

#include <algorithm>
#include <cctype>

namespace quor {

namespace {

bool iequals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Host part of an http(s) URL, brackets of an IPv6 literal removed.
std::string url_host(std::string_view url) {
    auto start = url.find("://");
    if (start == std::string_view::npos) return {};
    std::string_view rest = url.substr(start + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    auto at = rest.rfind('@');
    if (at != std::string_view::npos) rest = rest.substr(at + 1);
    if (rest.starts_with('[')) {
        auto close = rest.find(']');
        return std::string(rest.substr(1, close == std::string_view::npos ? rest.npos : close - 1));
    }
    return std::string(rest.substr(0, rest.find(':')));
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
    if (!id || !id->is_string() || id->get_ref<const std::string&>().empty()) return std::nullopt;
    return id->get<std::string>();
}

bool may_carry_credentials(std::string_view url) {
    std::string scheme = url_scheme(url);
    if (scheme == "https") return true;
    if (scheme != "http") return false;
    std::string host = url_host(url);
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return host == "localhost" || host == "::1" || host.starts_with("127.");
}

bool is_safe_header_text(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::optional<std::string> find_unsafe_header(const HeaderList& headers) {
    for (const auto& [name, value] : headers)
        if (name.empty() || !is_safe_header_text(name) || !is_safe_header_text(value) ||
            name.find(':') != std::string::npos)
            return "invalid header: " + (is_safe_header_text(name) ? name : std::string("(unprintable)"));
    return std::nullopt;
}

HeaderList standard_headers(const App& app, std::string_view url,
                            const std::optional<CallerHeaders>& caller) {
    HeaderList headers;
    headers.emplace_back("Content-Type", "application/json");
    if (may_carry_credentials(url)) {
        if (auto token = get_token(app)) headers.emplace_back("Authorization", "Bearer " + *token);
        if (auto business = stored_business_id(app)) headers.emplace_back("businessid", *business);
    }
    if (caller) {
        for (const auto& [name, value] : *caller) {
            auto same = std::find_if(headers.begin(), headers.end(),
                                     [&](const auto& h) { return iequals(h.first, name); });
            if (same != headers.end()) {
                same->second = value;
                same->first = name;
            } else {
                headers.emplace_back(name, value);
            }
        }
    }
    return headers;
}

}  // namespace quor
