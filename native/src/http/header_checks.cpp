/*
 * Compares, replaces and vets request headers by name and value. Names pass through
 * trimmed_header_name before they are compared or judged, so the checks agree on which header a
 * name means. The two find functions scan a list in order and return a refusal text for the first
 * offender, or nothing when the list passes; they change nothing themselves.
 */
#include "http/header_checks.hpp"

#include "app/json_decode.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace quor {

namespace {

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    // The sizes must match first, as std::equal reads as many characters from b as a has. The
    // casts matter because tolower is undefined for a negative char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

constexpr std::array<std::string_view, 9> transport_headers = {
    "Content-Length", "Transfer-Encoding", "Host",    "Connection", "Keep-Alive",
    "TE",             "Trailer",           "Upgrade", "Expect",
};

}  // namespace

// The result is a view into the caller's text and lives no longer than that. A name made up of
// blanks comes back empty, which is_token then refuses.
std::string_view trimmed_header_name(std::string_view name) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!name.empty() && blank(name.front())) name.remove_prefix(1);
    while (!name.empty() && blank(name.back())) name.remove_suffix(1);
    return name;
}

bool header_name_equals(std::string_view a, std::string_view b) {
    return equals_ignoring_case(trimmed_header_name(a), trimmed_header_name(b));
}

void set_header(HeaderList& headers, std::string name, std::string value) {
    // Only the first match is replaced, and it keeps its place in the list. A list built through
    // this function alone holds no second one.
    auto same = std::find_if(headers.begin(), headers.end(),
                             [&](const auto& h) { return header_name_equals(h.first, name); });
    if (same == headers.end()) {
        headers.emplace_back(std::move(name), std::move(value));
        return;
    }
    same->first = std::move(name);
    same->second = std::move(value);
}

bool is_safe_header_text(std::string_view text) {
    // The length 3 is given because the literal contains a NUL; without it the view would end
    // after CR and LF, and NUL would go unnoticed.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool is_token(std::string_view name) {
    // RFC 9110 tchar: letters, digits and !#$%&'*+-.^_`|~.
    constexpr std::string_view marks = "!#$%&'*+-.^_`|~";
    return !name.empty() && std::all_of(name.begin(), name.end(), [&](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // isalnum depends on the locale, so the range test keeps bytes from 0x80 up from counting
        // as letters.
        return (byte < 0x80 && std::isalnum(byte)) || marks.find(c) != std::string_view::npos;
    });
}

std::optional<std::string> find_unsafe_header(const HeaderList& headers) {
    auto printable = [](std::string_view text) {
        // Bytes from 0x80 up fail whether char is signed (negative, below 0x20) or unsigned (above
        // 0x7e).
        return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
    };
    // The trimmed name is judged but the name as given is reported: " X-Id" passes, "X Id" is
    // refused and shown, and a name with a tab inside is refused as unprintable.
    for (const auto& [name, value] : headers)
        if (!is_token(trimmed_header_name(name)) || !is_safe_header_text(value))
            return "invalid header: " +
                   (printable(name) ? decode::excerpt(name) : std::string("(unprintable)"));
    return std::nullopt;
}

bool is_transport_header(std::string_view name) {
    std::string_view bare = trimmed_header_name(name);
    // A prefix match, so "proxy-authorization" and a bare "Proxy-" count, while "Proxy" with its
    // five characters does not. The names in the table must match whole: "Hostname" is not Host.
    if (bare.size() >= 6 && equals_ignoring_case(bare.substr(0, 6), "Proxy-")) return true;
    return std::any_of(transport_headers.begin(), transport_headers.end(),
                       [&](std::string_view own) { return equals_ignoring_case(bare, own); });
}

std::optional<std::string> find_transport_header(const HeaderList& headers) {
    for (const auto& header : headers)
        if (is_transport_header(header.first))
            return "the header " + decode::excerpt(trimmed_header_name(header.first)) +
                   " is set by the HTTP client itself, not by the caller; nothing was sent";
    return std::nullopt;
}

}  // namespace quor
