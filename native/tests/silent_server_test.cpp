// A back office that goes silent: every command ends once the stall limit has
// passed without a byte, counted from the call's start, not once per attempt,
// and a write is never sent twice. These wait for the real limit (a minute),
// so the cases run side by side in one test.

#include "app/command_table.hpp"
#include "http/http_client.hpp"
#include "support/back_office_invoke.hpp"
#include "support/loopback_http_server.hpp"
#include "support/test_app.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

using namespace quor;
using namespace quor::test;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto limit = HttpRequest::default_stall_limit;
// The limit plus the time libcurl takes to notice it and the program to answer.
constexpr auto ends_by = limit + std::chrono::seconds(5);

struct Ended {
    std::string message;  // the envelope's error message, empty on success
    Clock::duration took;
};

}  // namespace

TEST(SilentServer, EveryCommandEndsAtTheStallLimitOnceAndAWriteGoesOnce) {
    // A kept connection the server holds silent for 40 s and then drops
    // without answering: libcurl sends the read again on a fresh connection,
    // where the server says nothing. The first 40 s count against the limit.
    LoopbackHttpServer dropping([](const RecordedRequest& request) {
        if (request.path() != "/api/v1/report") return CannedResponse::json(200, "{}");
        if (request.connection == 1) {
            std::this_thread::sleep_for(std::chrono::seconds(40));
            CannedResponse gone;
            gone.hang_up = true;
            return gone;
        }
        return CannedResponse::hang();
    });
    LoopbackHttpServer silent([](const RecordedRequest&) { return CannedResponse::hang(); });
    auto app = make_test_app(json{{"token", "tok"}});
    auto table = build_command_table();
    const CommandEntry* rest_get = table.find("rest_get");
    ASSERT_TRUE(rest_get);
    // The screen's earlier reads leave the connection kept.
    auto warm = rest_get->body(*app, {{"url", dropping.url("/api/v1/ping")}});
    ASSERT_TRUE(warm && warm->ok());

    auto timed = [](auto call) {
        return std::async(std::launch::async, [call] {
            auto started = Clock::now();
            std::string message = call();
            return Ended{message, Clock::now() - started};
        });
    };
    auto read = timed([&] {
        auto outcome = rest_get->body(*app, {{"url", dropping.url("/api/v1/report")}});
        return outcome ? outcome->error_message().value_or("") : outcome.error();
    });
    SettingsFile store(json{{"token", "tok"}});
    auto write = timed([&] {
        auto result = invoke_direct(
            "rest_post", {{"url", silent.url("/api/v1/sales")}, {"body", {{"total", 1500}}}}, &store);
        auto envelope = envelope_of(result);
        const auto& error = envelope["error"];
        return error.is_object() ? error.value("message", std::string()) : envelope.dump();
    });

    const Ended ended[] = {read.get(), write.get()};
    for (const auto& call : ended) {
        EXPECT_EQ(call.message, "HTTP request failed: Operation too slow: nothing arrived for 60 seconds");
        EXPECT_GE(call.took, limit - std::chrono::seconds(1));
        EXPECT_LT(call.took, ends_by);
    }
    EXPECT_EQ(dropping.requests_to("/api/v1/report"), 2u);
    EXPECT_EQ(silent.requests_to("/api/v1/sales"), 1u);
}
