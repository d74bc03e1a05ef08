/*
 * Calls run_invoke with a command name and an argument text and pins the exit status: 2 for a
 * command that is turned away, its reason on the last line, 64 for unreadable arguments.
 */
#include "support/run_invoke.hpp"

#include <gtest/gtest.h>

using namespace quor::test;

TEST(QuorInvoke, UnknownCommandIsRejectedWithExitStatus2) {
    auto result = run_invoke("nosuch", "{}");
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_EQ(result.last_line(), "Command nosuch not found");
}

TEST(QuorInvoke, PluginCommandsGoThroughThePermissionSet) {
    auto result = run_invoke("plugin:window|set_title", "{}");
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_EQ(result.last_line(), "Command plugin:window|set_title not allowed by ACL");
}

TEST(QuorInvoke, UsageErrors) {
    // The command is unknown too, so 64 rather than 2 shows that unreadable arguments outweigh the
    // unknown name.
    EXPECT_EQ(run_invoke("nosuch", "not json").exit_status, 64);
}
