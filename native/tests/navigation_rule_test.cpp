#include "shell/navigation_rule.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quor;

namespace {

using Outcome = NavigationOutcome;

// How a navigation was started, as WebKit reports it.
struct Start {
    const char* name;
    bool new_window;
    bool user_gesture;
    bool link_clicked;
};

// The same for the main frame and for every frame inside the page: WebKit
// asks about both alike, and both may show the program's own page only.
const std::vector<Start> starts = {
    {"a script: href, replace, assign, a form, a refresh, a frame moving the top", false, false, false},
    {"a script within the user's click", false, true, false},
    {"a link the user clicks", false, true, true},
    {"a link a script clicks", false, false, true},
    {"window.open by a script", true, false, false},
    {"window.open within the user's click", true, true, false},
    {"a target=_blank link the user clicks", true, true, true},
};

struct Row {
    const char* uri;
    // By the kinds of `starts`, in their order.
    std::vector<Outcome> outcomes;
};

constexpr auto show = Outcome::show;
constexpr auto outside = Outcome::open_outside;
constexpr auto refuse = Outcome::refuse;
constexpr auto quiet = Outcome::refuse_quietly;

const std::vector<Row> rows = {
    {"app://localhost/index.html", {show, show, show, show, refuse, refuse, refuse}},
    {"app://localhost/ventas?x=1#y", {show, show, show, show, refuse, refuse, refuse}},
    {"http://127.0.0.9/steal?token=abc", {refuse, refuse, outside, refuse, refuse, refuse, outside}},
    {"https://example.com/", {refuse, refuse, outside, refuse, refuse, refuse, outside}},
    {"mailto:caja@example.com", {refuse, refuse, outside, refuse, refuse, refuse, outside}},
    {"tel:+541112345678", {refuse, refuse, outside, refuse, refuse, refuse, outside}},
    // Another host, port or user of the app's scheme is not the page.
    {"app://localhost.evil/", {refuse, refuse, refuse, refuse, refuse, refuse, refuse}},
    {"app://localhost:8080/", {refuse, refuse, refuse, refuse, refuse, refuse, refuse}},
    {"app://evil@localhost/", {refuse, refuse, refuse, refuse, refuse, refuse, refuse}},
    {"app://localhost", {refuse, refuse, refuse, refuse, refuse, refuse, refuse}},
    {"app://127.0.0.9/", {refuse, refuse, refuse, refuse, refuse, refuse, refuse}},
    // Documents that would leave the page without a host to ask.
    {"about:blank", {quiet, quiet, quiet, quiet, refuse, refuse, refuse}},
    {"about:srcdoc", {refuse, refuse, refuse, refuse, refuse, refuse, refuse}},
    {"data:text/html,<p>x</p>", {refuse, refuse, refuse, refuse, refuse, refuse, refuse}},
    {"blob:app://localhost/0a1b", {refuse, refuse, refuse, refuse, refuse, refuse, refuse}},
    {"file:///etc/passwd", {refuse, refuse, refuse, refuse, refuse, refuse, refuse}},
    {"ftp://127.0.0.9/", {refuse, refuse, refuse, refuse, refuse, refuse, refuse}},
    {"ws://127.0.0.9/", {refuse, refuse, refuse, refuse, refuse, refuse, refuse}},
    {"quor://callback?code=1", {refuse, refuse, refuse, refuse, refuse, refuse, refuse}},
    {"", {refuse, refuse, refuse, refuse, refuse, refuse, refuse}},
};

TEST(NavigationRule, ShowsOnlyTheOwnPageAndHandsOnlyClickedLinksOutside) {
    for (const auto& row : rows) {
        ASSERT_EQ(row.outcomes.size(), starts.size()) << row.uri;
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const auto& start = starts[i];
            Navigation navigation{row.uri, start.new_window, start.user_gesture, start.link_clicked};
            EXPECT_EQ(decide_navigation(navigation), row.outcomes[i]) << row.uri << " by " << start.name;
        }
    }
}

TEST(NavigationRule, LogsOnlyTheSchemeOfARefusedAddress) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"http://tok3n.example.com/?token=abc", "http"},
        {"https://user:secret@example.com/", "https"},
        {"about:srcdoc", "about"},
        {"data:text/html,secret", "data"},
        {"no scheme at all", "unreadable"},
        {"ht<tp://x", "unreadable"},
        {std::string(40, 'a') + ":x", "unreadable"},
        {"", "unreadable"},
    };
    for (const auto& [uri, logged] : cases) EXPECT_EQ(loggable_scheme(uri), logged) << uri;
}

}  // namespace
