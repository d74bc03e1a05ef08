// Many back-office calls at once, as a screen fires them: one call to a server
// that never answers holds up none of the others.

#include "app/application.hpp"
#include "support/loopback_http_server.hpp"
#include "support/test_app.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <future>
#include <memory>
#include <vector>

using namespace quor;
using namespace quor::test;
using namespace std::chrono_literals;
using nlohmann::json;

namespace {

// Turns the dispatcher's callback into a future the test can wait on. The callback shares
// ownership of the promise, which therefore outlives this function's return. It must run once
// only: a second set_value would throw.
std::future<BridgeOutcome> call(const Dispatcher& dispatcher, const std::string& name, json args) {
    auto promise = std::make_shared<std::promise<BridgeOutcome>>();
    auto future = promise->get_future();
    dispatcher.dispatch_command(name, std::move(args), [promise](BridgeOutcome outcome) {
        promise->set_value(std::move(outcome));
    });
    return future;
}

}  // namespace

TEST(ConcurrentCalls, SixtyFourAtOnceWithOneSilentServer) {
    LoopbackHttpServer server;
    // Sends the request's own target back, so an answer handed to the wrong call shows up as a
    // wrong path.
    server.set_handler([](const RecordedRequest& request) {
        return CannedResponse::json(200, json{{"path", request.target}}.dump());
    });
    auto silent = std::make_unique<LoopbackHttpServer>();
    silent->respond_with(CannedResponse::hang());
    auto dispatcher = make_dispatcher(make_test_app(json{{"token", "tok"}}), PluginRegistry{});

    auto hung = call(*dispatcher, "rest_get", {{"url", silent->url("/never")}});
    // Makes sure the silent server already holds its request, so the hung call is truly under way
    // before the other 63 start.
    ASSERT_TRUE(silent->wait_for_requests(1, 10s));
    std::vector<std::future<BridgeOutcome>> answered;
    // Even numbers post and odd ones get: 32 posts and 31 gets, which with the hung call make 64.
    for (int i = 0; i < 63; ++i)
        answered.push_back(call(*dispatcher, i % 2 ? "rest_get" : "rest_post",
                                {{"url", server.url("/api/v1/items/" + std::to_string(i))}}));

    // Generous for a loaded machine; on an idle one they take milliseconds.
    auto deadline = std::chrono::steady_clock::now() + 20s;
    for (int i = 0; i < 63; ++i) {
        // One deadline is shared by all the calls, so the 20 seconds are for the whole lot and not
        // for each.
        ASSERT_EQ(answered[i].wait_until(deadline), std::future_status::ready) << "call " << i;
        auto outcome = answered[i].get();
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(json::parse(*outcome),
                  (json{{"error", nullptr},
                        {"result", {{"data", {{"path", "/api/v1/items/" + std::to_string(i)}}}}}}));
    }
    // A wait of zero only asks whether the future is ready: the silent call must still be open
    // after all the others are done.
    EXPECT_EQ(hung.wait_for(0ms), std::future_status::timeout);

    silent.reset();  // the connection closes without an answer
    ASSERT_EQ(hung.wait_for(10s), std::future_status::ready);
    // value() would throw on an empty outcome, so this also demands that a broken connection still
    // yields an envelope.
    auto outcome = json::parse(hung.get().value());
    EXPECT_TRUE(outcome["result"].is_null());
    EXPECT_TRUE(
        outcome["error"]["message"].get<std::string>().starts_with("HTTP request failed: "));
}
