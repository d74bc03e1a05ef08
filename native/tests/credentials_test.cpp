// Where the stored login may travel, and how the shared client reuses its
// connections, checked inside the process.

#include "http/credentials.hpp"
#include "app/command_table.hpp"
#include "support/loopback_http_server.hpp"
#include "support/test_app.hpp"

#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <thread>

using namespace quor;
using namespace quor::test;
using nlohmann::json;

TEST(Credentials, TravelOnlyOverHttpsOrToThisMachine) {
    struct Case {
        std::string url;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"https://api.example.com/v1", true},
        {"HTTPS://api.example.com/v1", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://127.1.2.3/x", true},
        {"http://localhost:3000/x", true},
        {"http://[::1]:3000/x", true},
        {"http://user:pw@127.0.0.1/x", true},
        {"http://api.example.com/x", false},
        {"http://127.example.com/x", false},
        {"http://127.0.0.1.example.com/x", false},
        {"http://evil.example#@127.0.0.1/", false},
        {"http://127.0.0.1@evil.example/", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"not a url", false},
    };
    for (const auto& c : cases) EXPECT_EQ(may_carry_credentials(c.url), c.allowed) << c.url;
}

TEST(Credentials, StandardHeadersLeaveTheLoginOutWhereItMayNotGo) {
    auto app = make_test_app(json{{"token", "tok"}, {"businessId", "biz"}});
    // What a destination that may have the login gets. Over plain http to another host both the
    // token and the business id fall away and only the content type is left.
    const HeaderList with_login = {{"Content-Type", "application/json"},
                                   {"Authorization", "Bearer tok"},
                                   {"businessid", "biz"}};
    EXPECT_EQ(standard_headers(*app, "https://api.example.com/x", std::nullopt), with_login);
    EXPECT_EQ(standard_headers(*app, "http://api.example.com/x", std::nullopt),
              (HeaderList{{"Content-Type", "application/json"}}));
    // A caller header of the same name, whatever its letter case, takes the place of the standard
    // one.
    EXPECT_EQ(standard_headers(*app, "https://api.example.com/x",
                               CallerHeaders{{"CONTENT-TYPE", "text/csv"}, {"X-A", "1"}}),
              (HeaderList{{"CONTENT-TYPE", "text/csv"},
                          {"Authorization", "Bearer tok"},
                          {"businessid", "biz"},
                          {"X-A", "1"}}));
}

// Counts connections on the server's side: a hundred calls, one after another, must all arrive
// over the first one opened.
TEST(SharedHttpClient, SequentialCallsReuseOneConnection) {
    LoopbackHttpServer server;
    auto app = make_test_app(json{{"token", "tok"}});
    auto table = build_command_table();
    const CommandEntry* rest_get = table.find("rest_get");
    // find gives a pointer, null for an unknown name, so this has to stop the test before the
    // entry is used.
    ASSERT_NE(rest_get, nullptr);
    for (int i = 0; i < 100; ++i) {
        auto outcome = rest_get->body(*app, {{"url", server.url("/ping")}, {"params", {{"i", i}}}});
        // Two things are checked: that the command gave a response at all, and that the response
        // is a success and not a failure envelope.
        ASSERT_TRUE(outcome && outcome->ok());
    }
    EXPECT_EQ(server.request_count(), 100u);
    EXPECT_EQ(server.connection_count(), 1u);
}

// Connections live in the kept request handles: calls that take turns between
// two servers, and a burst at one of them, must still find their connections
// open afterwards instead of opening new ones.
TEST(SharedHttpClient, CallsToTwoServersKeepOneConnectionEach) {
    LoopbackHttpServer first;
    LoopbackHttpServer second;
    auto app = make_test_app(json{{"token", "tok"}});
    auto table = build_command_table();
    const CommandEntry* rest_get = table.find("rest_get");
    ASSERT_NE(rest_get, nullptr);
    // An assertion that fails in here leaves only the lambda, so the test goes on and the counts
    // below are still checked.
    auto call = [&](const LoopbackHttpServer& server) {
        auto outcome = rest_get->body(*app, {{"url", server.url("/ping")}});
        ASSERT_TRUE(outcome && outcome->ok());
    };
    for (int i = 0; i < 20; ++i) {
        call(first);
        call(second);
    }
    EXPECT_EQ(first.connection_count(), 1u);
    EXPECT_EQ(second.connection_count(), 1u);

    std::vector<std::thread> burst;
    // The threads use the lambda and the server by reference, which holds because all are joined
    // before either goes away.
    for (int i = 0; i < 8; ++i) burst.emplace_back([&] { call(first); });
    for (auto& thread : burst) thread.join();
    // Eight calls at once need at most eight connections, the one already open among them. The
    // exact number depends on how the threads overlap, so it is noted here and must not grow
    // during the 20 turns that follow.
    size_t after_burst = first.connection_count();
    EXPECT_LE(after_burst, 8u);
    for (int i = 0; i < 20; ++i) {
        call(second);
        call(first);
    }
    EXPECT_EQ(first.connection_count(), after_burst);
    EXPECT_EQ(second.connection_count(), 1u);
}

// Covers the commands called directly on threads of the test's own, without a dispatcher between.
TEST(SharedHttpClient, AServerThatNeverAnswersHoldsUpOnlyItsOwnCall) {
    LoopbackHttpServer server;
    // Held in an optional so the server can be destroyed in the middle of the test, which is what
    // ends the hung call.
    std::optional<LoopbackHttpServer> silent(std::in_place);
    silent->respond_with(CannedResponse::hang());
    // Taken while the server exists; the thread gets its own copy of the text.
    const std::string never = silent->url("/never");
    auto app = make_test_app(json{{"token", "tok"}});
    auto table = build_command_table();
    const CommandEntry* rest_get = table.find("rest_get");

    // The hung call owns copies of all it uses, so it may outlive this test's locals.
    auto hung_call_done = std::make_shared<std::promise<void>>();
    auto hung = hung_call_done->get_future();
    // Detached and not joined: if the call never ended, a join would block the test for good,
    // while the timed wait at the end lets it fail. The body is copied out of the table entry
    // because the table is a local.
    std::thread([body = rest_get->body, app, never, hung_call_done] {
        body(*app, {{"url", never}});
        hung_call_done->set_value();
    }).detach();
    // The 16 calls must start only once the silent one is in flight, or they would prove nothing
    // about being held up.
    ASSERT_TRUE(silent->wait_for_requests(1));

    std::vector<std::future<CommandOutcome>> calls;
    // std::launch::async gives every call its own thread. Without it the library may put a call
    // off until get(), and they would run one by one.
    for (int i = 0; i < 16; ++i)
        calls.push_back(std::async(std::launch::async, [&, i] {
            return rest_get->body(*app, {{"url", server.url("/ok")}, {"params", {{"i", i}}}});
        }));
    for (auto& call : calls) {
        auto outcome = call.get();
        ASSERT_TRUE(outcome && outcome->ok());
    }
    // Checked before the server is stopped: the hung call must have been waiting all the while the
    // 16 were answered.
    EXPECT_EQ(hung.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    // Stopping the silent server ends the hung call with a failure envelope.
    silent.reset();
    EXPECT_EQ(hung.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}
