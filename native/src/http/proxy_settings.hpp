#pragma once
// Which proxy a request goes through, decided from the environment the way the
// program has always done it: ALL_PROXY, HTTP_PROXY and HTTPS_PROXY in either
// letter case (the upper-case name first), NO_PROXY exclusions, and
// HTTP_PROXY ignored when REQUEST_METHOD is set (a CGI environment may let a
// client inject it). libcurl alone would read only a lower-case http_proxy.

#include "app/env_lookup.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace quor {

struct ProxySettings {
    std::optional<std::string> all;
    std::optional<std::string> http;
    std::optional<std::string> https;
    std::optional<std::string> no_proxy;  // libcurl's NOPROXY list syntax

    static ProxySettings from_environment(const EnvLookup& env);
    static ProxySettings from_process_environment();

    // The proxy for a URL scheme ("http" or "https"), empty for a direct connection.
    std::string proxy_for_scheme(std::string_view scheme) const;
};

}  // namespace quor
