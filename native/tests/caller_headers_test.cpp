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
    const char* names[] = {"Content-Length", "Transfer-Encoding", "Host", "content-length ",
                           " HOST",          "Connection",        "Keep-Alive", "TE",
                           "Trailer",        "Upgrade",           "Expect", "Proxy-Authorization",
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
    auto app = make_test_app(kSignedIn, ProxySettings{.all = proxy.url(""), .http = {}, .https = {},
                                                      .no_proxy = {}});
    const json page_headers = {{"Authorization ", "Bearer page-token"},
                               {" businessid", "biz-page"},
                               {"X-Trace", "t1"}};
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
    // To this machine the page's login goes, under the name HTTP reads.
    json exchanged = run_in_process(*app, "http_exchange",
                                    {{"method", "DELETE"},
                                     {"url", server.url("/brands/7")},
                                     {"headers", {{"Authorization ", "Bearer page-token"}}}});
    ASSERT_EQ(exchanged["error"], nullptr) << exchanged.dump();
    // A caller's "authorization " takes the stored token's place: one header.
    json got = run_in_process(*app, "rest_get",
                              {{"url", server.url("/me")},
                               {"headers", {{"authorization ", "Bearer refresh-token"}}}});
    ASSERT_EQ(got["error"], nullptr) << got.dump();
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests) EXPECT_EQ(request.header_count("Authorization"), 1u) << request.head;
    EXPECT_NE(requests[0].head.find("\r\nAuthorization: Bearer page-token\r\n"), std::string::npos)
        << requests[0].head;
    EXPECT_NE(requests[1].head.find("\r\nauthorization: Bearer refresh-token\r\n"), std::string::npos)
        << requests[1].head;
}
