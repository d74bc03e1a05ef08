/*
 * Turns incoming links into page events. handle_deep_link runs every element of the payload
 * through read_deep_link before it acts, then prints, emits and raises the window for the first
 * link alone. read_deep_link lets GLib parse the URL, matches the path segments and fills the
 * event from the query, which form_decode cuts into pairs and unescapes. No state is kept between
 * calls.
 */
#include "plugins/deep_link.hpp"

#include <glib.h>

#include <cstdio>
#include <vector>

namespace quor {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// The -1 for a character that is no hex digit is what form_unescape tests before it trusts an
// escape.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Works in one pass, so decoded text is not decoded again: "%2541" becomes "%41", not "A". An
// escape needs both digits within the text, so "50%" and "%4" come out unchanged.
std::string form_unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 &&
                   hex_value(text[i + 2]) >= 0) {
            out += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
            i += 2;
        } else {
            out += c;  // a stray "%" stays as written
        }
    }
    return out;
}

// Empty parts are kept: "a&" gives "a" and "", and an empty text gives one empty part. The views
// point into the caller's text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Decoded bytes may not be UTF-8; they reach the page with replacement characters.
ordered_json params_object(const std::map<std::string, std::string>& params) {
    ordered_json out = ordered_json::object();
    for (const auto& [name, value] : params) out[name] = value;
    return out;
}

}  // namespace

// Pairs are cut at "&" and "=" before unescaping, so an escaped separator stays part of its value.
// "a=1&b&a=2+3" gives a = "2 3" and b = "".
std::map<std::string, std::string> form_decode(std::string_view query) {
    std::map<std::string, std::string> out;
    for (auto pair : split(query, '&')) {
        if (pair.empty()) continue;
        auto equals = pair.find('=');
        std::string name = form_unescape(pair.substr(0, equals));
        std::string value =
            equals == std::string_view::npos ? "" : form_unescape(pair.substr(equals + 1));
        out[std::move(name)] = std::move(value);
    }
    return out;
}

// A link that parses but does not match the integrations path still comes back, with integration
// false and no event.
std::optional<DeepLink> read_deep_link(std::string_view text) {
    std::string url(text);
    // G_URI_FLAGS_ENCODED leaves percent escapes in the path and query. Without it "%26" in a
    // value could turn into "&" before form_decode splits the pairs.
    GUri* uri = g_uri_parse(url.c_str(), GUriFlags(G_URI_FLAGS_ENCODED | G_URI_FLAGS_PARSE_RELAXED),
                            nullptr);
    if (!uri) return std::nullopt;
    DeepLink link;
    gchar* normalised = g_uri_to_string(uri);
    link.url = normalised;
    g_free(normalised);
    // The getters return strings owned by uri, so both are copied before the unref. A URL without
    // a query gives a null pointer there, which std::string must not receive.
    std::string path = g_uri_get_path(uri);
    std::string query = g_uri_get_query(uri) ? g_uri_get_query(uri) : "";
    g_uri_unref(uri);

    // The scheme is not checked; the host is not a path segment.
    if (!path.starts_with("/")) return link;
    // Dropping the leading slash keeps the first segment from being empty:
    // "/integrations/shop/success" gives "integrations", "shop", "success". Segments after the
    // third are ignored.
    auto segments = split(std::string_view(path).substr(1), '/');
    if (segments.size() < 3 || segments[0] != "integrations") return link;
    link.integration = true;
    std::string provider(segments[1]);
    std::string_view action = segments[2];
    auto params = form_decode(query);
    auto find = [&](const std::string& name) -> const std::string* {
        auto it = params.find(name);
        return it == params.end() ? nullptr : &it->second;
    };
    if (action == "success") {
        ordered_json payload;
        payload["provider"] = provider;
        // A missing business_id is sent as null, so the key is present in every success payload.
        const std::string* business = find("business_id");
        payload["business_id"] = business ? ordered_json(*business) : ordered_json();
        payload["params"] = params_object(params);
        link.event = DeepLinkEvent{provider + "-oauth-success", std::move(payload)};
    } else if (action == "error") {
        ordered_json payload;
        payload["provider"] = provider;
        const std::string* error = find("error");
        payload["error"] = error ? *error : std::string("unknown_error");
        payload["params"] = params_object(params);
        link.event = DeepLinkEvent{provider + "-oauth-error", std::move(payload)};
    }
    return link;
}

void handle_deep_link(EventSink& events, WindowControl& window, const json& payload) {
    if (!payload.is_array() || payload.empty()) return;
    std::vector<DeepLink> links;
    // All elements must be readable before the first is handled, so a bad second element also
    // stops a good first one.
    for (const auto& item : payload) {
        if (!item.is_string()) return;
        auto link = read_deep_link(item.get<std::string>());
        if (!link) return;  // one element that is not a URL drops the notification
        links.push_back(std::move(*link));
    }
    const DeepLink& link = links.front();
    std::printf("Deep link received: %s\n", link.url.c_str());
    std::fflush(stdout);
    if (!link.integration) return;
    // An integrations link with another action has no event but still raises the window. An escape
    // such as "%FF" decodes to invalid UTF-8, on which dump would throw without the replace
    // handler.
    if (link.event)
        events.emit(link.event->name, link.event->payload.dump(
                                          -1, ' ', false, ordered_json::error_handler_t::replace));
    window.present_main();
}

}  // namespace quor
