/*
 * Decides by scheme which URLs may go to the system, and launches a URI through GIO, turning a
 * GError into a plain text reason.
 */
#include "plugins/shell_open.hpp"

#include <gio/gio.h>

#include <algorithm>
#include <cctype>

namespace quor {

bool is_external_url(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme == "http" || scheme == "https") return url.substr(colon).starts_with("://");
    return scheme == "mailto" || scheme == "tel";
}

std::expected<void, std::string> open_with_default_program(const std::string& uri) {
    GError* failure = nullptr;
    if (g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &failure)) return {};
    // The message belongs to the GError, so it is copied before the error is freed.
    std::string reason = failure ? failure->message : "no program to open it";
    if (failure) g_error_free(failure);
    return std::unexpected(reason);
}

}  // namespace quor
