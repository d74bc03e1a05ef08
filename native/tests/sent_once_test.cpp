// A write is sent at most once, on any connection: libcurl sends a request
// again by itself, with or without a body, when a kept connection dies before
// any answer, and a write the server carried out before it went down (a desk
// closed, a brand deleted, a switch flipped) would then be done twice. A read
// is worth sending again: every server closes idle connections, and a pause
// must never cost a screen its data.

#include "support/graphql_args.hpp"
#include "support/in_process_command.hpp"
#include "support/loopback_http_server.hpp"
#include "support/test_app.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <thread>

using namespace quor;
using namespace quor::test;
using nlohmann::json;

namespace {

const json kSignedIn = {{"token", "tok-1"}, {"businessId", "biz-1"}};

// "/gone" hangs up once it has read the request (the back office went down
// after doing the work); every other path answers {}.
CannedResponse gone_hangs_up(const RecordedRequest& request) {
    CannedResponse answer = CannedResponse::json(200, "{}");
    answer.hang_up = request.path() == "/gone";
    return answer;
}

// "/read" hangs up on the first connection only, after reading: the kept
// connection died under the request; on a fresh one it is answered.
CannedResponse read_dies_on_kept_connection(const RecordedRequest& request) {
    CannedResponse answer = CannedResponse::json(200, R"({"data":{}})");
    answer.hang_up = request.path() == "/read" && request.connection == 1;
    return answer;
}

// Every answer is followed by a silent close, as a server ends a connection
// that went idle: the client still holds it as kept.
CannedResponse closes_when_idle(const RecordedRequest&) {
    CannedResponse answer = CannedResponse::json(200, R"({"data":{}})");
    answer.close_silently = true;
    return answer;
}

}  // namespace

TEST(SentOnce, TheCommandsWritesAreReceivedOnceAndSayTheAnswerWasLost) {
    struct Case {
        std::string command;
        json args;
    };
    const Case cases[] = {
        {"rest_post", {{"withoutBody", true}}},
        {"rest_put", {{"withoutBody", true}}},
        {"rest_patch", {{"withoutBody", true}}},
        {"rest_put", {{"body", {{"allowOverselling", true}}}}},
        {"rest_delete", json::object()},
        {"http_request", {{"method", "delete"}}},
        {"http_exchange", {{"method", "PUT"}}},
        {"http_exchange", {{"method", "DELETE"}}},
        {"http_exchange", {{"method", "POST"}, {"body", R"({"name":"Marca"})"}}},
        {"mark_all_read",
         {{"params", {{"userId", "u1"}, {"notificationIds", {"n1"}}}}, {"boUrl", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command + " " + c.args.dump());
        LoopbackHttpServer server(gone_hangs_up);
        auto app = make_test_app(kSignedIn);
        ASSERT_EQ(run_in_process(*app, "rest_get", {{"url", server.url("/warm")}})["error"], nullptr);
        json args = c.args;
        (c.command == "mark_all_read" ? args["boUrl"] : args["url"]) = server.url("/gone");
        json envelope = run_in_process(*app, c.command, args);
        EXPECT_EQ(server.requests_to("/gone"), 1u);
        EXPECT_EQ(envelope["error"]["kind"], "unanswered_write") << envelope.dump();
    }
}

TEST(SentOnce, AReadIsAnsweredAfterItsKeptConnectionDiedIdleOrUnderIt) {
    struct Case {
        std::string command;
        std::function<json(const LoopbackHttpServer&)> args;
    };
    const Case cases[] = {
        {"rest_get", [](const LoopbackHttpServer& s) { return json{{"url", s.url("/read")}}; }},
        {"fetch_veltrum_public",
         [](const LoopbackHttpServer& s) { return json{{"url", s.url("/read")}}; }},
        // A GraphQL query is a POST that only reads.
        {"execute_graphql_query",
         [](const LoopbackHttpServer& s) { return graphql_read_args(s.url("/read")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        {
            SCOPED_TRACE("the kept connection died after it read the request");
            LoopbackHttpServer server(read_dies_on_kept_connection);
            auto app = make_test_app(kSignedIn);
            ASSERT_EQ(run_in_process(*app, "rest_get", {{"url", server.url("/warm")}})["error"], nullptr);
            json envelope = run_in_process(*app, c.command, c.args(server));
            EXPECT_EQ(envelope["error"], nullptr) << envelope.dump();
            // Sent again once, on a fresh connection.
            auto requests = server.requests();
            ASSERT_EQ(server.requests_to("/read"), 2u);
            EXPECT_EQ(requests.back().connection, 2);
        }
        {
            SCOPED_TRACE("the server closed the kept connection while it was idle");
            LoopbackHttpServer server(closes_when_idle);
            auto app = make_test_app(kSignedIn);
            ASSERT_EQ(run_in_process(*app, "rest_get", {{"url", server.url("/warm")}})["error"], nullptr);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            json envelope = run_in_process(*app, c.command, c.args(server));
            EXPECT_EQ(envelope["error"], nullptr) << envelope.dump();
        }
    }
}
