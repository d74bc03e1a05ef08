/*
 * Checks how the dispatcher routes a name to its handler, which thread runs the handler and what
 * shape the answer takes. Fixture registers small commands and plugin handlers that note their
 * thread in body_thread, which the tests compare with their own. Ordinary commands answer with an
 * error/result envelope, while plugin commands answer with bare JSON and need a granted
 * permission. Failures before a command body produces a response arrive as the error side of the
 * outcome instead.
 */
#include "app/command_args.hpp"
#include "support/call_and_wait.hpp"
#include "app/dispatcher.hpp"

#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <thread>

using namespace quor;
using nlohmann::json;

namespace {

class NullEvents final : public EventSink {
public:
    void emit(const std::string&, const std::string&) override {}
};
// Overriding save_file is enough to create this class, as the other dialog methods have defaults
// in the base.
class NoDialogs final : public DialogService {
public:
    std::optional<std::filesystem::path> save_file(const SaveDialogRequest&) override { return {}; }
};

// The handlers registered here ignore their App argument, so the store path need not exist.
std::shared_ptr<const App> test_app() {
    return std::make_shared<const App>(std::make_shared<StoreRegistry>("/nonexistent"),
                                       std::make_shared<const HttpClient>(ProxySettings{}),
                                       std::make_shared<NullEvents>(),
                                       std::make_shared<NoDialogs>());
}

// The handlers capture `this`, so a Fixture must stay where it was built and outlive its calls.
struct Fixture {
    // Written by the handler before it answers and read after the call returns, so no lock is
    // used.
    std::thread::id body_thread;
    std::shared_ptr<const Dispatcher> dispatcher;

    Fixture() {
        CommandTable table;
        table.add("echo_url", CommandKind::Async, [this](const App&, const json& args) -> CommandOutcome {
            body_thread = std::this_thread::get_id();
            CommandArgs read("echo_url", args);
            // QUOR_TRY leaves the handler early with the decoding error, so a bad `url` means
            // `headers` is not looked at.
            QUOR_TRY(auto url, read.required("url", decode::text));
            QUOR_TRY(auto headers, read.optional("headers", decode::text_map));
            // Reports only whether `headers` was present, which lets the test see how null is
            // treated.
            return CommandResponse::success(json{{"url", url}, {"headers", headers.has_value()}});
        });
        table.add("listing", CommandKind::MainThread, [this](const App&, const json&) -> CommandOutcome {
            body_thread = std::this_thread::get_id();
            return CommandResponse::success(json::array());
        });
        table.add("throws", CommandKind::Async, [](const App&, const json&) -> CommandOutcome {
            throw std::runtime_error("boom");
        });
        PluginRegistry plugins;
        plugins.add("store", "get", [this](const App&, const json&) -> PluginResult {
            body_thread = std::this_thread::get_id();
            return json(1);
        });
        plugins.add("app", "version", [this](const App&, const json&) -> PluginResult {
            body_thread = std::this_thread::get_id();
            return json("1.0");
        }, PluginKind::Inline);
        plugins.add("app", "broken", [](const App&, const json&) -> PluginResult {
            throw std::runtime_error("boom");
        }, PluginKind::Inline);
        // Registered but left out of the permissions below, so its refusal comes from the missing
        // grant and not from an unknown name.
        plugins.add("window", "set_title", [](const App&, const json&) -> PluginResult { return json(); });
        // The tables are moved in, so registration has to be finished by now.
        dispatcher = std::make_shared<const Dispatcher>(
            test_app(), std::move(table), std::move(plugins),
            WindowPermissions({"plugin:store|get", "plugin:app|version", "plugin:app|broken"}));
    }

    BridgeOutcome call(const std::string& name, json args) {
        return test::call_and_wait(*dispatcher, name, std::move(args));
    }
};

}  // namespace

TEST(Dispatcher, UnknownNamesAreRejectedAsSent) {
    Fixture f;
    // Matching is exact: case, hyphens and a trailing space all count. The empty name gives
    // "Command  not found" with two spaces.
    for (std::string name : {"nosuch", "Echo_url", "echo-url", "echo_url ", ""})
        EXPECT_EQ(f.call(name, json::object()).error(), "Command " + name + " not found");
}

TEST(Dispatcher, AsyncCommandsReadArgumentsOnTheirOwnThread) {
    Fixture f;
    // A null `headers` counts as absent, hence false in the answer, and the unknown key `extra` is
    // ignored.
    auto ok = f.call("echo_url", json::parse(R"({"url":"u","headers":null,"extra":1})"));
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(*ok, R"({"error":null,"result":{"data":{"headers":false,"url":"u"}}})");
    EXPECT_NE(f.body_thread, std::this_thread::get_id());

    EXPECT_EQ(f.call("echo_url", json::object()).error(),
              "invalid args `url` for command `echo_url`: command echo_url missing required key url");
    EXPECT_EQ(f.call("echo_url", json::parse(R"({"url":"u","headers":{"a":2}})")).error(),
              "invalid args `headers` for command `echo_url`: invalid type: integer `2`, expected a string");
}

TEST(Dispatcher, ListingsRunOnTheCallingThread) {
    Fixture f;
    EXPECT_EQ(*f.call("listing", json::object()), R"({"error":null,"result":{"data":[]}})");
    EXPECT_EQ(f.body_thread, std::this_thread::get_id());
}

TEST(Dispatcher, AStrayExceptionBecomesAnErrorEnvelope) {
    Fixture f;
    // The outcome itself is a success here, with the exception's text inside the envelope. An
    // inline plugin that throws gives a plain error instead.
    EXPECT_EQ(*f.call("throws", json::object()),
              R"({"error":{"message":"internal error: boom","kind":"other"},"result":null})");
}

TEST(Dispatcher, PluginCommandsNeedAGrant) {
    Fixture f;
    EXPECT_EQ(*f.call("plugin:store|get", json::object()), "1");
    EXPECT_EQ(f.call("plugin:window|set_title", json::object()).error(),
              "Command plugin:window|set_title not allowed by ACL");
    // An unregistered plugin gets the same refusal as an ungranted one, so the message does not
    // reveal which names exist.
    EXPECT_EQ(f.call("plugin:nosuch|x", json::object()).error(),
              "Command plugin:nosuch|x not allowed by ACL");
}

TEST(Dispatcher, InlinePluginReadsAnswerOnTheCallingThreadOthersOnAWorker) {
    Fixture f;
    std::optional<BridgeOutcome> inline_answer;
    // Dispatches directly, because a helper that waits for the answer could not show that it came
    // before the return.
    f.dispatcher->dispatch_command("plugin:app|version", json::object(),
                                   [&](BridgeOutcome outcome) { inline_answer = std::move(outcome); });
    ASSERT_TRUE(inline_answer.has_value());  // answered before the dispatch returned
    // The first star opens the optional, the second the outcome.
    EXPECT_EQ(**inline_answer, R"("1.0")");
    EXPECT_EQ(f.body_thread, std::this_thread::get_id());
    EXPECT_EQ(f.call("plugin:app|broken", json::object()).error(), "internal error: boom");

    EXPECT_EQ(*f.call("plugin:store|get", json::object()), "1");
    // The worker has overwritten the thread noted by the inline call above.
    EXPECT_NE(f.body_thread, std::this_thread::get_id());
}

TEST(Dispatcher, SlowCommandsDoNotHoldUpOthers) {
    CommandTable table;
    std::promise<void> release;
    // A shared future can be copied, so the handler capturing it can be copied too.
    auto released = release.get_future().share();
    table.add("slow", CommandKind::Async, [released](const App&, const json&) -> CommandOutcome {
        released.wait();
        return CommandResponse::success(json("slow"));
    });
    table.add("fast", CommandKind::Async, [](const App&, const json&) -> CommandOutcome {
        return CommandResponse::success(json("fast"));
    });
    Dispatcher dispatcher(test_app(), std::move(table), PluginRegistry{}, WindowPermissions({}));
    std::promise<std::string> slow_done, fast_done;
    // The callbacks hold references to local promises, so the test must collect both answers
    // before it ends.
    dispatcher.dispatch_command("slow", json::object(), [&](BridgeOutcome o) { slow_done.set_value(*o); });
    dispatcher.dispatch_command("fast", json::object(), [&](BridgeOutcome o) { fast_done.set_value(*o); });
    // `slow` is still blocked at this point. If both commands shared one worker, this wait would
    // not end, because the release comes only afterwards.
    EXPECT_EQ(fast_done.get_future().get(), R"({"error":null,"result":{"data":"fast"}})");
    release.set_value();
    EXPECT_EQ(slow_done.get_future().get(), R"({"error":null,"result":{"data":"slow"}})");
}
