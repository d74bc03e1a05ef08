/*
 * Checks how .env text is parsed and how a file is found and loaded, using real files in a
 * temporary folder and the process's own environment. The load test builds its tree in stages, so
 * its checks depend on which .env files exist at that point.
 */
#include "app/dotenv.hpp"
#include "support/run_invoke.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace quor;
namespace fs = std::filesystem;

TEST(Dotenv, ParsesTheUsualForms) {
    auto vars = parse_dotenv(
        "# comment\n"
        "A=1\n"
        "export B = two words # trailing\n"
        "C=\"quoted # not a comment\\n\"\n"
        "D='single'\n"
        "E=\n");
    ASSERT_TRUE(vars.has_value());
    EXPECT_EQ(vars->at("A"), "1");
    EXPECT_EQ(vars->at("B"), "two words");
    EXPECT_EQ(vars->at("C"), "quoted # not a comment\n");
    EXPECT_EQ(vars->at("D"), "single");
    EXPECT_EQ(vars->at("E"), "");
    for (const char* bad : {"NOEQUALS\n", "A=\"open\n", "1A=x\n", "A B=x\n"})
        EXPECT_FALSE(parse_dotenv(bad).has_value()) << bad;
}

TEST(Dotenv, NearestFileWinsAndSetVariablesAreKept) {
    fs::path root = test::make_temp_dir();
    fs::create_directories(root / "a" / "b");
    std::ofstream(root / ".env") << "QUOR_T_FAR=far\nQUOR_T_SET=file\n";
    setenv("QUOR_T_SET", "environment", 1);
    // Cleared first, so "far" can only have come from the file.
    unsetenv("QUOR_T_FAR");

    EXPECT_EQ(load_dotenv(root / "a" / "b"), root / ".env");
    EXPECT_STREQ(std::getenv("QUOR_T_FAR"), "far");
    EXPECT_STREQ(std::getenv("QUOR_T_SET"), "environment");

    std::ofstream(root / "a" / "b" / ".env") << "QUOR_T_NEAR=near\n";
    EXPECT_EQ(find_dotenv(root / "a" / "b"), root / "a" / "b" / ".env");

    std::ofstream(root / "a" / ".env") << "broken line\n";
    unsetenv("QUOR_T_BAD");
    // The malformed file in a is the nearest one, so loading fails instead of climbing on to the
    // root's valid file.
    EXPECT_FALSE(load_dotenv(root / "a").has_value());
    fs::remove_all(root);
}
