#include "shell/window_rest.hpp"

#include <gtest/gtest.h>

using namespace quor;
using std::chrono::milliseconds;

namespace {

// Runs the default main loop for `ms`. The wake-up is of a higher priority than
// the rest's timer, so on a late loop it is seen first: a count read right
// after holds no rest that was due after it.
void run_for(int ms) {
    bool woke = false;
    g_timeout_add(static_cast<guint>(ms), [](gpointer flag) -> gboolean {
        *static_cast<bool*>(flag) = true;
        return G_SOURCE_REMOVE;
    }, &woke);
    while (!woke) g_main_context_iteration(nullptr, TRUE);
}

}  // namespace

TEST(WindowRest, EachRestIsToldOnceInTurnAfterActivity) {
    int told = 0;
    WindowRest rest({milliseconds(100), milliseconds(300)}, [&] { ++told; });
    run_for(200);
    EXPECT_EQ(told, 0) << "nothing happened yet: no rest to tell";
    rest.note_activity();
    run_for(200);
    EXPECT_EQ(told, 1);
    run_for(500);
    EXPECT_EQ(told, 2) << "the later rest, then none more";
}

TEST(WindowRest, ActivityBeforeARestMovesItLater) {
    int told = 0;
    WindowRest rest({milliseconds(400)}, [&] { ++told; });
    rest.note_activity();
    run_for(250);
    rest.note_activity();
    run_for(250);
    EXPECT_EQ(told, 0) << "400 ms since the first activity, 250 since the last";
    run_for(700);
    EXPECT_EQ(told, 1);
}

TEST(WindowRest, ActivityAfterARestBringsTheFirstRestAgainNotTheLaterOne) {
    int told = 0;
    WindowRest rest({milliseconds(100), milliseconds(2000)}, [&] { ++told; });
    rest.note_activity();
    while (told == 0) g_main_context_iteration(nullptr, TRUE);
    // Its timer now waits for the 2 s rest; the next screen's reads come.
    rest.note_activity();
    run_for(800);
    EXPECT_EQ(told, 2) << "the first rest after this activity, not held back until the later one's time";
}
