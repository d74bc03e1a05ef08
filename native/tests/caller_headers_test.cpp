// The page's own headers keep to their lane: framing and connection headers
// are the HTTP client's alone, and a header's name is read as HTTP reads it
// (letter case, blanks around it) by every check, the login's strip included.

#include "support/in_process_command.hpp"
#include "support/loopback_http_server.hpp"
#include "support/test_app.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace quor;
using namespace quor::test;
using nlohmann::json;

namespace {

const json kSignedIn = {{"token", "tok-1"}, {"businessId", "biz-1"}};

// Each answer names the path it answers, so a call can tell its own.
CannedResponse echo_path(const RecordedRequest& request) {
    return CannedResponse::json(200, json{{"path", request.path()}}.dump());
}

}  // namespace

TEST(CallerHeaders, FramingAndConnectionHeadersAreRefusedAndThePoolStaysInStep) {
    const char* names[] = {
        "Content-Length",  "Transfer-Encoding", "Host",       "content-length ",
        " HOST",           "Connection",        "Keep-Alive", "TE",
        "Trailer",         "Upgrade",           "Expect",     "Proxy-Authorization",
        "proxy-connection"};
    LoopbackHttpServer server(echo_path);
    auto app = make_test_app(kSignedIn);
    for (const char* name : names) {
        for (const char* command : {"http_exchange", "rest_post", "rest_get"}) {
            SCOPED_TRACE(std::string(command) + " with \"" + name + "\"");
            json args = {{"url", server.url("/refused")}, {"headers", {{name, "1"}}}};
            if (std::string(command) == "http_exchange") {
                args["method"] = "PUT";
                args["body"] = R"({"allowOverselling":true,"padding":"xxxxxxxxxxxx"})";
            }
            json envelope = run_in_process(*app, command, args);
            EXPECT_EQ(envelope["error"]["kind"], "refused_by_program") << envelope.dump();
            EXPECT_NE(envelope["error"]["message"].get<std::string>().find("nothing was sent"),
                      std::string::npos);
            // The next call on the pool is answered its own answer.
            json next = run_in_process(*app, "rest_get", {{"url", server.url("/next")}});
            EXPECT_EQ(next["result"]["data"]["path"], "/next") << next.dump();
        }
    }
    EXPECT_EQ(server.requests_to("/refused"), 0u);
}

TEST(CallerHeaders, TheLoginGoesToNoOtherHostWhateverTheNamesCaseOrBlanks) {
    // A proxy on loopback stands in for the way to a host elsewhere: it
    // records the request as the host would get it.
    LoopbackHttpServer proxy;
    auto app = make_test_app(
        kSignedIn, ProxySettings{.all = proxy.url(""), .http = {}, .https = {}, .no_proxy = {}});
    const json page_headers = {
        {"Authorization ", "Bearer page-token"}, {" businessid", "biz-page"}, {"X-Trace", "t1"}};
    json envelope = run_in_process(*app, "http_exchange",
                                   {{"method", "PUT"},
                                    {"url", "http://back-office.example/api/v1/desks/1/close"},
                                    {"headers", page_headers}});
    ASSERT_EQ(envelope["error"], nullptr) << envelope.dump();
    ASSERT_EQ(proxy.request_count(), 1u);
    auto sent = proxy.requests()[0];
    EXPECT_EQ(sent.target, "http://back-office.example/api/v1/desks/1/close");
    EXPECT_EQ(sent.head.find("page-token"), std::string::npos) << sent.head;
    EXPECT_EQ(sent.head.find("biz-page"), std::string::npos) << sent.head;
    EXPECT_EQ(sent.header("X-Trace"), "t1");
}

TEST(CallerHeaders, ANameWithBlanksIsOneHeaderUnderItsBareName) {
    LoopbackHttpServer server;
    auto app = make_test_app(kSignedIn);
    // To this machine the page's login goes, under the name HTTP reads, once
    // though two names read alike.
    json exchanged = run_in_process(
        *app, "http_exchange",
        {{"method", "DELETE"},
         {"url", server.url("/brands/7")},
         {"headers",
          {{"Authorization ", "Bearer stale"}, {"authorization", "Bearer page-token"}}}});
    ASSERT_EQ(exchanged["error"], nullptr) << exchanged.dump();
    // A caller's "authorization " takes the stored token's place: one header.
    json got = run_in_process(
        *app, "rest_get",
        {{"url", server.url("/me")}, {"headers", {{"authorization ", "Bearer refresh-token"}}}});
    ASSERT_EQ(got["error"], nullptr) << got.dump();
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests)
        EXPECT_EQ(request.header_count("Authorization"), 1u) << request.head;
    EXPECT_NE(requests[0].head.find("\r\nauthorization: Bearer page-token\r\n"), std::string::npos)
        << requests[0].head;
    EXPECT_NE(requests[1].head.find("\r\nauthorization: Bearer refresh-token\r\n"),
              std::string::npos)
        << requests[1].head;
}

TEST(CallerHeaders, ANameThatIsNoHttpTokenIsRefusedBeforeAnythingIsSent) {
    // Each control byte, blanks inside a name, bytes beyond ASCII and the
    // separators of RFC 9110, after the names the checks look for: a server
    // may read "Authorization\v" as Authorization, and "Content-Length\v" as
    // a second length beside libcurl's. The way out is a plain-http host
    // elsewhere (through a loopback proxy), where the login must never go.
    std::vector<std::string> names;
    for (int byte = 0; byte < 0x20; ++byte) {
        if (byte == '\t') continue;  // a blank around a name is no part of it
        const std::string c(1, static_cast<char>(byte));
        names.push_back("Authorization" + c);
        names.push_back("Content-Length" + c);
        names.push_back(c + "businessid");
    }
    names.push_back("Authorization\x7f");
    for (const char* inside : {" ", "\t", "\xc2\xa0", "\xc2\x85"})  // NBSP and NEL too
        names.push_back(std::string("Content") + inside + "Length");
    for (const char* beyond : {"Authorizatión", "X-Año", "\xef\xbb\xbf" "Authorization"})
        names.push_back(beyond);
    for (char separator : std::string_view("\"(),/:;<=>?@[\\]{}"))
        names.push_back(std::string("X-Trace") + separator);

    LoopbackHttpServer proxy;
    auto app = make_test_app(
        kSignedIn, ProxySettings{.all = proxy.url(""), .http = {}, .https = {}, .no_proxy = {}});
    for (const std::string& name : names) {
        for (const char* command : {"http_exchange", "rest_get"}) {
            SCOPED_TRACE(std::string(command) + " with " + json(name).dump());
            json args = {{"url", "http://back-office.example/api/v1/desks/1/close"},
                         {"headers", {{name, "Bearer page-token"}}}};
            if (std::string(command) == "http_exchange") args["method"] = "PUT";
            json envelope = run_in_process(*app, command, args);
            EXPECT_EQ(envelope["error"]["kind"], "refused_by_program") << envelope.dump();
            EXPECT_EQ(envelope["error"]["message"].get<std::string>().rfind(
                          "HTTP request failed: invalid header: ", 0),
                      0u)
                << envelope.dump();
        }
    }
    EXPECT_EQ(proxy.request_count(), 0u);
}

TEST(CallerHeaders, EveryTokenCharacterIsANameThatGoesOut) {
    LoopbackHttpServer server;
    auto app = make_test_app(kSignedIn);
    const std::string name = "X-!#$%&'*+-.^_`|~09AZaz";
    json envelope = run_in_process(
        *app, "rest_get", {{"url", server.url("/tokens")}, {"headers", {{name, "v"}}}});
    ASSERT_EQ(envelope["error"], nullptr) << envelope.dump();
    ASSERT_EQ(server.request_count(), 1u);
    EXPECT_EQ(server.requests()[0].header(name), "v");
}
