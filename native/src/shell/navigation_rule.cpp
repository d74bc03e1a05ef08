/*
 * Sorts an address by string tests alone into one of four outcomes, and picks the part of it that
 * a log line may carry.
 */
#include "shell/navigation_rule.hpp"

#include "context/app_config.hpp"
#include "plugins/shell_open.hpp"

namespace quor {

// The slash after the origin is required, so a longer host name that merely begins with the
// origin's text does not match.
bool is_own_page_uri(std::string_view uri) {
    // WebKit hands over parsed, normalised addresses (lower-case scheme and
    // host); anything spelled otherwise is simply not the page.
    return uri.size() > app_config::page_origin.size() && uri.starts_with(app_config::page_origin) &&
           uri[app_config::page_origin.size()] == '/';
}

NavigationOutcome decide_navigation(const Navigation& navigation) {
    if (!navigation.new_window && is_own_page_uri(navigation.uri)) return NavigationOutcome::show;
    if (navigation.user_gesture && navigation.link_clicked && is_external_url(navigation.uri))
        return NavigationOutcome::open_outside;
    if (!navigation.new_window && navigation.uri == "about:blank") return NavigationOutcome::refuse_quietly;
    return NavigationOutcome::refuse;
}

std::string_view loggable_scheme(std::string_view uri) {
    auto colon = uri.find(':');
    // Without a colon the length is 0 and the answer is "unreadable"; "mailto:ana" gives "mailto".
    auto scheme = uri.substr(0, colon == std::string_view::npos ? 0 : colon);
    bool plain = !scheme.empty() && scheme.size() <= 16;
    for (char c : scheme)
        plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '+' || c == '-' || c == '.');
    return plain ? scheme : std::string_view("unreadable");
}

}  // namespace quor
