#include "shell/external_open.hpp"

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

bool open_externally(const std::string& url, std::string* error) {
    GError* failure = nullptr;
    gboolean ok = g_app_info_launch_default_for_uri(url.c_str(), nullptr, &failure);
    if (!ok && failure) {
        if (error) *error = failure->message;
        g_error_free(failure);
    }
    return ok;
}

}  // namespace quor
