// mark_all_read and fetch_veltrum_public end to end against a loopback server.

#include "support/back_office_invoke.hpp"
#include "support/loopback_http_server.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace quor::test;
using nlohmann::json;

namespace {

const json kSignedIn = {{"token", "tok-123"}, {"businessId", "biz-9"}};

WireHeaders headers_after_host(const RecordedRequest& request) {
    WireHeaders out(request.headers.begin() + 1, request.headers.end());
    return out;
}

}  // namespace

TEST(MarkAllRead, PostsTheAcknowledgementWithTheToken) {
    LoopbackHttpServer server;
    server.respond_with(CannedResponse::json(201, R"({"updated":2})"));
    SettingsFile store(kSignedIn);
    struct Case {
        json params;
        std::string body;
    };
    const std::vector<Case> cases = {
        {{{"userId", "u1"}, {"notificationIds", {"n2", "n1"}}, {"ignored", true}},
         R"({"notificationIds":["n2","n1"],"userId":"u1"})"},
        {json::array({"u1", json::array()}), R"({"notificationIds":[],"userId":"u1"})"},
    };
    for (const auto& c : cases) {
        server.clear();
        auto url = server.url("/api/messaging/notifications/mark-all-as-read");
        auto result =
            invoke_direct("mark_all_read", {{"params", c.params}, {"boUrl", url}}, &store);
        EXPECT_EQ(result.last_line(), R"({"error":null,"result":{"data":{"updated":2}}})");
        ASSERT_EQ(server.request_count(), 1u);
        auto request = server.requests()[0];
        EXPECT_EQ(request.head.substr(0, request.head.find("\r\n")),
                  "POST /api/messaging/notifications/mark-all-as-read HTTP/1.1");
        EXPECT_EQ(headers_after_host(request),
                  (WireHeaders{{"Accept", "*/*"},
                               {"Content-Type", "application/json"},
                               {"Authorization", "Bearer tok-123"},
                               {"Content-Length", std::to_string(c.body.size())}}));
        EXPECT_EQ(request.body, c.body);
    }
}

TEST(MarkAllRead, AnswersWithoutLookingAtTheStatus) {
    LoopbackHttpServer server;
    SettingsFile store(kSignedIn);
    json args = {{"params", {{"userId", "u1"}, {"notificationIds", {"n1"}}}},
                 {"boUrl", server.url("/ack")}};
    server.respond_with(CannedResponse::json(404, R"({"message":"Not found"})"));
    EXPECT_EQ(invoke_direct("mark_all_read", args, &store).last_line(),
              R"({"error":null,"result":{"data":{"message":"Not found"}}})");
    server.respond_with(CannedResponse::json(204, ""));
    EXPECT_EQ(
        invoke_direct("mark_all_read", args, &store).last_line(),
        R"({"error":{"message":"HTTP request failed: error decoding response body","kind":"invalid_answer","status":204},"result":null})");
}

TEST(MarkAllRead, WithoutALoginNothingIsSent) {
    LoopbackHttpServer server;
    json args = {{"params", {{"userId", "u1"}, {"notificationIds", {"n1"}}}},
                 {"boUrl", server.url("/ack")}};
    SettingsFile null_token(json{{"token", nullptr}});
    EXPECT_EQ(invoke_direct("mark_all_read", args, &null_token).last_line(),
              R"({"error":{"message":"Token not found: Token not found","kind":"refused_by_program"},"result":null})");
    EXPECT_EQ(invoke_direct("mark_all_read", args).last_line(),
              R"({"error":{"message":"Store not found: Store not found","kind":"refused_by_program"},"result":null})");
    EXPECT_EQ(server.request_count(), 0u);
}

TEST(MarkAllRead, UnreadableRecordIsRejectedByTheBridge) {
    auto result = invoke_direct("mark_all_read",
                                {{"params", {{"userId", "u1"}}}, {"boUrl", "http://127.0.0.1:1/"}});
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_EQ(result.last_line(),
              "invalid args `params` for command `mark_all_read`: missing field `notificationIds`");
    auto as_text =
        invoke_direct("mark_all_read", {{"params", "x"}, {"boUrl", "http://127.0.0.1:1/"}});
    EXPECT_EQ(as_text.last_line(),
              "invalid args `params` for command `mark_all_read`: invalid type: string \"x\", "
              "expected struct MarkAllAsRead");
}

TEST(FetchVeltrumPublic, IsAPlainGetWithoutCredentials) {
    LoopbackHttpServer server;
    server.respond_with(CannedResponse::json(401, R"({"connected":false})"));
    SettingsFile store(kSignedIn);
    auto url = server.url("/api/v1/integrations/status?provider=mercadolibre");
    auto result = invoke_direct(
        "fetch_veltrum_public",
        {{"url", url}, {"method", "POST"}, {"body", R"({"provider":"mercadolibre"})"}}, &store);
    EXPECT_EQ(result.last_line(), R"({"error":null,"result":{"data":{"connected":false}}})");
    ASSERT_EQ(server.request_count(), 1u);
    auto request = server.requests()[0];
    EXPECT_EQ(request.head.substr(0, request.head.find("\r\n")),
              "GET /api/v1/integrations/status?provider=mercadolibre HTTP/1.1");
    EXPECT_EQ(headers_after_host(request),
              (WireHeaders{{"Accept", "*/*"}, {"Content-Type", "application/json"}}));
    EXPECT_EQ(request.body, "");
}

TEST(FetchVeltrumPublic, FailuresAreEnvelopes) {
    LoopbackHttpServer server;
    server.respond_with(CannedResponse::json(204, ""));
    EXPECT_EQ(
        invoke_direct("fetch_veltrum_public", {{"url", server.url("/s")}}).last_line(),
        R"({"error":{"message":"HTTP request failed: error decoding response body","kind":"invalid_answer","status":204},"result":null})");
    auto refused = "http://127.0.0.1:" + std::to_string(refused_port()) + "/s";
    auto envelope = envelope_of(invoke_direct("fetch_veltrum_public", {{"url", refused}}));
    EXPECT_TRUE(
        envelope["error"]["message"].get<std::string>().starts_with("HTTP request failed: "))
        << envelope;
}
