// A post on a kept connection that the server hangs up without answering may
// already have been carried out (a sale recorded, an order created). libcurl
// sends such a request again on a fresh connection when the kept one dies
// before any answer; for a post that would do the work twice.

#include "http/http_client.hpp"
#include "support/loopback_http_server.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace quor;
using namespace quor::test;

namespace {

HttpRequest request_to(const LoopbackHttpServer& server, std::string method, std::string path,
                       std::optional<std::string> body = std::nullopt) {
    HttpRequest request;
    request.method = std::move(method);
    request.url = server.url(path);
    request.headers = {{"Content-Type", "application/json"}};
    request.body = std::move(body);
    return request;
}

}  // namespace

TEST(Reposting, APostTheServerHungUpOnIsSentOnceAndFails) {
    struct Case {
        const char* method;
    };
    const Case cases[] = {{"POST"}, {"PATCH"}, {"PUT"}};
    for (const auto& c : cases) {
        LoopbackHttpServer server([](const RecordedRequest& request) {
            if (request.path() == "/orders") {
                CannedResponse gone;
                gone.hang_up = true;
                return gone;
            }
            return CannedResponse::json(200, "{}");
        });
        HttpClient client(ProxySettings{});
        // A first call leaves a kept connection, as any screen's reads do.
        auto warm = client.send(request_to(server, "GET", "/ping"));
        ASSERT_TRUE(warm && warm->status == 200);
        auto posted = client.send(request_to(server, c.method, "/orders", R"({"total":1500})"));
        ASSERT_FALSE(posted) << c.method;
        EXPECT_EQ(server.requests_to("/orders"), 1u) << c.method;
        EXPECT_NE(posted.error().message.find("not sent again"), std::string::npos)
            << posted.error().message;
    }
}

TEST(Reposting, AGetOnADeadKeptConnectionIsStillRetried) {
    LoopbackHttpServer server([](const RecordedRequest& request) {
        CannedResponse answer = CannedResponse::json(200, "{}");
        answer.hang_up = request.path() == "/gone" && request.connection == 1;
        return answer;
    });
    HttpClient client(ProxySettings{});
    ASSERT_TRUE(client.send(request_to(server, "GET", "/ping")));
    // Reading twice does no harm: the retry on a fresh connection answers.
    auto read = client.send(request_to(server, "GET", "/gone"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->status, 200);
    EXPECT_EQ(server.requests_to("/gone"), 2u);
}

TEST(Reposting, PostsStillGoOverTheKeptConnectionWithTheirBody) {
    LoopbackHttpServer server;
    HttpClient client(ProxySettings{});
    for (int i = 0; i < 5; ++i) {
        std::string body = R"({"i":)" + std::to_string(i) + "}";
        auto posted = client.send(request_to(server, "POST", "/graphql", body));
        ASSERT_TRUE(posted && posted->status == 200);
    }
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(requests[i].body, R"({"i":)" + std::to_string(i) + "}");
        EXPECT_EQ(requests[i].header("Content-Length"), std::to_string(requests[i].body.size()));
        EXPECT_EQ(requests[i].header_count("Transfer-Encoding"), 0u);
    }
    EXPECT_EQ(server.connection_count(), 1u);
}
