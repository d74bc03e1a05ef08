/*
 * Exercises the settings store on real temporary directories: when values reach the disk, which
 * names a registry accepts, and what a damaged file yields. Stores are reached through a registry
 * or opened directly on a path, which lets a test read back what another instance saved.
 */
#include "plugins/store.hpp"
#include "support/run_invoke.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

using namespace quor;
namespace fs = std::filesystem;

TEST(Store, SetIsSeenAtOnceAndReachesDiskOnlyOnSave) {
    fs::path dir = test::make_temp_dir();
    StoreRegistry stores(dir / "data");
    auto store = stores.load("settings.json");
    ASSERT_TRUE(store.has_value());
    (*store)->set("token", "t1");
    EXPECT_EQ(stores.find("settings.json")->get("token"), nlohmann::json("t1"));
    EXPECT_FALSE(fs::exists(dir / "data" / "settings.json"));

    ASSERT_TRUE(stores.save_all().has_value());
    fs::path file = dir / "data" / "settings.json";
    struct stat st{};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    // The mask drops the file type bits, leaving owner read and write only.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Nothing but the file itself is left in the directory.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "data"), fs::directory_iterator{}), 1);

    // A separate instance, so the value can only have come from the file.
    Store reopened(file);
    EXPECT_EQ(reopened.get("token"), nlohmann::json("t1"));
    reopened.remove("token");
    ASSERT_TRUE(reopened.save().has_value());
    EXPECT_FALSE(Store(file).has("token"));
    fs::remove_all(dir);
}

// Names with "./" or ".." are refused, while a plain subfolder is accepted. The NUL cases pass an
// explicit length, 13 + 1 + 1 = 15, because a string built from the literal alone would end at the
// NUL.
TEST(Store, OnlyPlainNamesInsideTheDataDirectory) {
    StoreRegistry stores("/tmp/quor-store-names");
    for (std::string bad : {"../x.json", "/etc/passwd", "a/../../b", "", "./x"})
        EXPECT_FALSE(stores.load(bad).has_value()) << bad;
    // Another store's file behind a NUL (the system would read "settings.json").
    for (std::string bad : {std::string("settings.json\0x", 15), std::string("\0", 1)})
        EXPECT_FALSE(stores.load(bad).has_value()) << bad.size();
    EXPECT_TRUE(stores.load("sub/settings.json").has_value());
    EXPECT_EQ(stores.find("never-opened.json"), nullptr);
}

TEST(Store, AMalformedFileStartsEmpty) {
    fs::path dir = test::make_temp_dir();
    std::ofstream(dir / "s.json") << "{not json";
    Store store(dir / "s.json");
    EXPECT_TRUE(store.keys().empty());
    fs::remove_all(dir);
}
