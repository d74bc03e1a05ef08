// A write on a kept connection that the server hangs up without answering may
// already have been carried out (a sale recorded, a desk closed, a brand
// deleted). libcurl sends such a request again on a fresh connection when the
// kept one dies before any answer, body or none; for a write that would do
// the work twice. A read is worth sending again.

#include "http/http_client.hpp"
#include "support/loopback_http_server.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>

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

TEST(Reposting, AWriteTheServerHungUpOnIsReceivedOnceWithOrWithoutABody) {
    for (const char* method : {"POST", "PUT", "PATCH", "DELETE"}) {
        for (bool with_body : {true, false}) {
            SCOPED_TRACE(std::string(method) + (with_body ? " with a body" : " without a body"));
            LoopbackHttpServer server([](const RecordedRequest& request) {
                CannedResponse answer = CannedResponse::json(200, "{}");
                answer.hang_up = request.path() == "/gone";
                return answer;
            });
            HttpClient client(ProxySettings{});
            // A first call leaves a kept connection, as any screen's reads do.
            ASSERT_TRUE(client.send(request_to(server, "GET", "/warm")));
            auto body = with_body ? std::optional<std::string>(R"({"open":false})") : std::nullopt;
            auto sent = client.send(request_to(server, method, "/gone", body));
            ASSERT_FALSE(sent);
            EXPECT_EQ(server.requests_to("/gone"), 1u);
            EXPECT_EQ(sent.error().kind, FailureKind::UnansweredWrite);
            EXPECT_EQ(sent.error().status, std::nullopt);
            EXPECT_NE(sent.error().message.find("not sent again"), std::string::npos)
                << sent.error().message;
        }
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

// A GraphQL query is a post that only reads: it keeps the pooled connection.
TEST(Reposting, ReadingPostsStillGoOverTheKeptConnectionWithTheirBody) {
    LoopbackHttpServer server;
    HttpClient client(ProxySettings{});
    for (int i = 0; i < 5; ++i) {
        std::string body = R"({"i":)" + std::to_string(i) + "}";
        HttpRequest query = request_to(server, "POST", "/graphql", body);
        query.effect = HttpRequest::Effect::Read;
        auto posted = client.send(query);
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

TEST(Reposting, AWriteGoesOnAConnectionOfItsOwnAndAReadKeepsThePool) {
    LoopbackHttpServer server;
    HttpClient client(ProxySettings{});
    for (const char* method : {"GET", "PUT", "GET", "DELETE", "GET"})
        ASSERT_TRUE(client.send(request_to(server, method, "/x")));
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 5u);
    // The write never rides a kept connection (which might be dead); the
    // reads go back to the one they kept.
    EXPECT_EQ(requests[1].connection, 2);
    EXPECT_EQ(requests[3].connection, 3);
    EXPECT_LT(requests[2].connection, 3);
    EXPECT_LT(requests[4].connection, 4);

    // A write after the server closed the idle connection is answered, once.
    LoopbackHttpServer closing([](const RecordedRequest&) {
        CannedResponse answer = CannedResponse::json(200, "{}");
        answer.close_silently = true;  // as a server ends a connection that went idle
        return answer;
    });
    ASSERT_TRUE(client.send(request_to(closing, "GET", "/warm")));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    auto put = client.send(request_to(closing, "PUT", "/desk/close"));
    ASSERT_TRUE(put) << put.error().message;
    EXPECT_EQ(closing.requests_to("/desk/close"), 1u);
}

TEST(Reposting, ARefusedConnectionIsUnreachedAndSaysNothingWasSent) {
    HttpClient client(ProxySettings{});
    for (const char* method : {"GET", "POST"}) {
        HttpRequest request;
        request.method = method;
        request.url = "http://127.0.0.1:" + std::to_string(refused_port()) + "/orders";
        auto sent = client.send(request);
        ASSERT_FALSE(sent);
        EXPECT_EQ(sent.error().kind, FailureKind::Unreached) << method;
        EXPECT_NE(sent.error().message.find("nothing was sent"), std::string::npos)
            << sent.error().message;
    }
}
