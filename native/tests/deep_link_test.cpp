/*
 * Runs handle_deep_link against recording sinks and checks what it leaves behind: emitted events,
 * requests to show the main window and the line on stdout. handle() builds fresh recorders per
 * call, so no state passes from one URL to the next. One test maps single URLs to their outcome
 * through a table. The other covers the JSON payload around the URLs, where only the first entry
 * is acted on but one unusable entry drops the whole list.
 */
#include "plugins/deep_link.hpp"

#include <gtest/gtest.h>

#include <cstdio>

using namespace quor;
using nlohmann::json;

namespace {

struct Emitted {
    std::string event;
    std::string payload;
};

class RecordingEvents final : public EventSink {
  public:
    std::vector<Emitted> emitted;
    void emit(const std::string& event, const std::string& payload) override {
        emitted.push_back({event, payload});
    }
};

class RecordingWindow final : public WindowControl {
  public:
    int presented = 0;
    void present_main() override { ++presented; }
    void exit(int) override {}
    std::expected<void, std::string> restart() override { return {}; }
};

// Holds copies, since the recorders are gone once handle() returns.
struct Handled {
    std::vector<Emitted> emitted;
    int presented = 0;
    std::string out;
};

// Stdout is captured around the call; gtest allows one capture at a time, so each must be closed
// by GetCapturedStdout. That happens in the return value, after the handler has finished, so the
// text is complete.
Handled handle(const json& payload) {
    RecordingEvents events;
    RecordingWindow window;
    testing::internal::CaptureStdout();
    handle_deep_link(events, window, payload);
    return {events.emitted, window.presented, testing::internal::GetCapturedStdout()};
}

}  // namespace

TEST(DeepLink, TurnsIntegrationCallbacksIntoOAuthEvents) {
    // The third row traced: `+` becomes a space, `%C3%B1` decodes to ñ, `flag` gets an empty
    // value, `=v` an empty key, the gap in `&&` is skipped and the malformed `%zz` stays as it is.
    // Keys inside params come out sorted, while the outer ones start with provider. A repeated key
    // keeps its last value, so `error=a&error=b` reports b.
    struct Case {
        const char* url;
        const char* event;    // empty: nothing emitted
        const char* payload;  // exact text: the key order is part of the contract
        bool presented;
    } cases[] = {
        {"quor:///integrations/mercadolibre/success?business_id=42&state=x",
         "mercadolibre-oauth-success",
         R"({"provider":"mercadolibre","business_id":"42","params":{"business_id":"42","state":"x"}})",
         true},
        {"quor://app/integrations/mercadopago/error", "mercadopago-oauth-error",
         R"({"provider":"mercadopago","error":"unknown_error","params":{}})", true},
        {"quor:///integrations/mercadopago/success?x=a+b&y=%C3%B1&flag&=v&&z=%zz",
         "mercadopago-oauth-success",
         R"({"provider":"mercadopago","business_id":null,"params":{"":"v","flag":"","x":"a b","y":"ñ","z":"%zz"}})",
         true},
        {"quor:///integrations/mercadolibre/error?error=a&error=b", "mercadolibre-oauth-error",
         R"({"provider":"mercadolibre","error":"b","params":{"error":"b"}})", true},
        {"QUOR:/integrations/mercadopago/success/extra?business_id=7", "mercadopago-oauth-success",
         R"({"provider":"mercadopago","business_id":"7","params":{"business_id":"7"}})", true},
        {"https://x.example/integrations/mercadopago/success", "mercadopago-oauth-success",
         R"({"provider":"mercadopago","business_id":null,"params":{}})",
         true},  // the scheme is not checked
        {"quor:///integrations/mercadolibre/cancel", "", "", true},
        {"quor://integrations/mercadolibre/success", "", "",
         false},  // "integrations" is the host there
        {"quor:///integration/mercadolibre/success", "", "", false},
        {"quor:///integrations/mercadolibre", "", "", false},
        {"quor:integrations/mercadolibre/success", "", "", false},  // no hierarchical path
    };
    for (const auto& c : cases) {
        auto handled = handle(json::array({c.url}));
        if (*c.event) {
            // Must be an ASSERT, because element 0 is read next.
            ASSERT_EQ(handled.emitted.size(), 1u) << c.url;
            EXPECT_EQ(handled.emitted[0].event, c.event) << c.url;
            EXPECT_EQ(handled.emitted[0].payload, c.payload) << c.url;
        } else {
            EXPECT_TRUE(handled.emitted.empty()) << c.url;
        }
        // Presenting does not depend on emitting: the `cancel` row shows the window yet sends no
        // event.
        EXPECT_EQ(handled.presented, c.presented ? 1 : 0) << c.url;
        // A URL that matches no route is still logged, unlike the rejected payloads in the next
        // test.
        EXPECT_TRUE(handled.out.starts_with("Deep link received: ")) << c.url;
    }
}

TEST(DeepLink, HandlesTheFirstUrlOnlyAndDropsPayloadsThatAreNotUrls) {
    auto two = handle(json::array(
        {"quor:///integrations/a/success?business_id=1", "quor:///integrations/b/success"}));
    ASSERT_EQ(two.emitted.size(), 1u);
    EXPECT_EQ(two.emitted[0].event, "a-oauth-success");
    EXPECT_EQ(two.out, "Deep link received: quor:///integrations/a/success?business_id=1\n");

    // The URL is printed in its normalised form.
    EXPECT_EQ(handle(json::array({"QUOR:///integrations/a/x?q=a b"})).out,
              "Deep link received: quor:///integrations/a/x?q=a%20b\n");

    // The two-entry list starts with a valid URL and still yields nothing, so the entries are
    // checked before the first is handled. A bare string is refused too: the URL has to sit in an
    // array.
    for (const json& payload :
         {json::array(), json("quor:///integrations/a/success"), json::object(),
          json::array({"quor:///integrations/a/success", "not a url"}),
          json::array({"integrations/a/success"}), json::array({42})}) {
        auto handled = handle(payload);
        EXPECT_TRUE(handled.emitted.empty()) << payload.dump();
        EXPECT_EQ(handled.presented, 0) << payload.dump();
        EXPECT_EQ(handled.out, "") << payload.dump();
    }
}
