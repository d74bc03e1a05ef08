/*
 * Checks which proxy each URL scheme gets from a table of environments. A map replaces the process
 * environment, so no case reads or changes real variables.
 */
#include "http/proxy_settings.hpp"

#include <gtest/gtest.h>

#include <map>

using namespace quor;

TEST(ProxySettings, EnvironmentRules) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string http, https;
    };
    // With ALL_PROXY and HTTP_PROXY both set, http takes its own variable and https falls back to
    // ALL_PROXY.
    const Case cases[] = {
        {{}, "", ""},
        {{{"HTTPS_PROXY", "http://p:1"}}, "", "http://p:1"},
        {{{"https_proxy", "http://lower:1"}}, "", "http://lower:1"},
        {{{"HTTPS_PROXY", "http://upper:1"}, {"https_proxy", "http://lower:1"}}, "", "http://upper:1"},
        {{{"ALL_PROXY", "socks5://a:1"}}, "socks5://a:1", "socks5://a:1"},
        {{{"ALL_PROXY", "socks5://a:1"}, {"HTTP_PROXY", "http://h:1"}}, "http://h:1", "socks5://a:1"},
        // A CGI environment may carry a client-chosen Proxy header as HTTP_PROXY.
        {{{"HTTP_PROXY", "http://h:1"}, {"REQUEST_METHOD", "GET"}}, "", ""},
    };
    for (const auto& c : cases) {
        // A name missing from the map gives nullopt, as an unset variable would.
        auto settings = ProxySettings::from_environment([&](std::string_view name) -> std::optional<std::string> {
            auto it = c.env.find(std::string(name));
            if (it == c.env.end()) return std::nullopt;
            return it->second;
        });
        EXPECT_EQ(settings.proxy_for_scheme("http"), c.http);
        EXPECT_EQ(settings.proxy_for_scheme("https"), c.https);
    }
}
