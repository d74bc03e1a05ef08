/*
 * Reads the proxy variables through a lookup function into a plain value, which is then asked per
 * URL scheme. The exclusion list is only stored here and plays no part in that answer.
 */
#include "http/proxy_settings.hpp"

namespace quor {

namespace {

std::optional<std::string> first_set(const EnvLookup& env, std::string_view upper,
                                     std::string_view lower) {
    for (auto name : {upper, lower}) {
        auto value = env(name);
        // An empty variable counts as unset, so an empty HTTP_PROXY still lets http_proxy decide.
        if (value && !value->empty()) return value;
    }
    return std::nullopt;
}

}  // namespace

ProxySettings ProxySettings::from_environment(const EnvLookup& env) {
    ProxySettings settings;
    settings.all = first_set(env, "ALL_PROXY", "all_proxy");
    if (!env("REQUEST_METHOD")) settings.http = first_set(env, "HTTP_PROXY", "http_proxy");
    settings.https = first_set(env, "HTTPS_PROXY", "https_proxy");
    settings.no_proxy = first_set(env, "NO_PROXY", "no_proxy");
    return settings;
}

ProxySettings ProxySettings::from_process_environment() {
    return from_environment(process_env_lookup());
}

std::string ProxySettings::proxy_for_scheme(std::string_view scheme) const {
    // Any scheme but exactly "https" takes the http setting.
    const auto& specific = scheme == "https" ? https : http;
    if (specific) return *specific;
    if (all) return *all;
    return {};
}

}  // namespace quor
