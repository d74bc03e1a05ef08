/*
 * Tests the file writers by what they leave on disk: contents, permission bits and the number of
 * names in the directory. An atomic write and a pending file must end with the target alone or
 * with no trace, and a private directory must vanish with its contents when its owner goes out of
 * scope. Inner blocks end those owners early so that the clean-up can be checked.
 */
#include "files/atomic_write.hpp"
#include "files/pending_file.hpp"
#include "files/private_temp_dir.hpp"
#include "support/export_files.hpp"
#include "support/run_invoke.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

using namespace quor;
using test::read_file;
namespace fs = std::filesystem;

namespace {

// The mask drops the file type, so a regular file's 0100755 gives 0755. A path that cannot be read
// gives 0, which matches none of the modes expected here.
unsigned mode_of(const fs::path& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Hidden names are counted too, since the iterator skips only the . and .. entries; a leftover
// temporary file therefore shows.
std::size_t entries_in(const fs::path& dir) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir), fs::directory_iterator{}));
}

}  // namespace

TEST(AtomicWrite, ReplacesTheFileWholeWithTheGivenModeAndLeavesNothingElse) {
    fs::path dir = test::make_temp_dir();
    fs::path target = dir / "quor";
    std::ofstream(target) << "old";
    ASSERT_TRUE(write_file_atomically(target, "new bytes", 0755));
    EXPECT_EQ(read_file(target), "new bytes");
    EXPECT_EQ(mode_of(target), 0755u);
    EXPECT_EQ(entries_in(dir), 1u);

    // The parent folder does not exist: the write fails, names that folder and does not create it,
    // so the count stays at 1.
    auto refused = write_file_atomically(dir / "missing" / "x", "bytes");
    ASSERT_FALSE(refused);
    EXPECT_TRUE(
        refused.error().starts_with("cannot create a file in " + (dir / "missing").string()))
        << refused.error();
    EXPECT_EQ(entries_in(dir), 1u);
    fs::remove_all(dir);
}

TEST(PendingFile, OnlyACommitPutsTheFileInPlace) {
    fs::path dir = test::make_temp_dir();
    fs::path target = dir / "report.csv";
    {
        // Never committed: leaving the block destroys it, and the temporary file goes with it.
        auto dropped = PendingFile::create_beside(target);
        ASSERT_TRUE(dropped) << dropped.error();
        ASSERT_TRUE(dropped->write_all("half"));
        EXPECT_EQ(entries_in(dir), 1u);  // the hidden temporary file
    }
    EXPECT_EQ(entries_in(dir), 0u);

    auto kept = PendingFile::create_beside(target);
    ASSERT_TRUE(kept) << kept.error();
    ASSERT_TRUE(kept->write_all("a;b\n1;2\n"));
    EXPECT_FALSE(fs::exists(target));
    // Until here the target does not exist; the count of 1 afterwards shows that no temporary name
    // is left beside it.
    ASSERT_TRUE(kept->commit());
    EXPECT_EQ(read_file(target), "a;b\n1;2\n");
    EXPECT_EQ(mode_of(target), 0644u);
    EXPECT_EQ(entries_in(dir), 1u);

    auto nowhere = PendingFile::create_beside(dir / "missing" / "report.csv");
    ASSERT_FALSE(nowhere);
    EXPECT_EQ(nowhere.error(), "No such file or directory");
    fs::remove_all(dir);
}

TEST(PrivateTempDir, IsTheUsersAloneAndGoesWithEverythingInIt) {
    fs::path kept_path;
    {
        auto dir = PrivateTempDir::create("quor-files-test");
        ASSERT_TRUE(dir) << dir.error();
        kept_path = dir->path();
        EXPECT_EQ(mode_of(kept_path), 0700u);
        fs::path page = kept_path / "page.html";
        ASSERT_TRUE(write_private_file(page, "<p>hola</p>"));
        EXPECT_EQ(read_file(page), "<p>hola</p>");
        EXPECT_EQ(mode_of(page), 0600u);
        // Created exclusively: an existing name, or a link planted there, is refused.
        EXPECT_FALSE(write_private_file(page, "again"));
        // The link points to a file that exists, so a write that followed it would change
        // page.html; the contents are read again to show it did not.
        fs::create_symlink(page, kept_path / "link.html");
        EXPECT_FALSE(write_private_file(kept_path / "link.html", "through a link"));
        EXPECT_EQ(read_file(page), "<p>hola</p>");
    }
    EXPECT_FALSE(fs::exists(kept_path));
}

TEST(PrivateTempDir, GoesUnderTheBaseItIsGivenOrSaysWhyNot) {
    fs::path base = test::make_temp_dir();
    {
        auto dir = PrivateTempDir::create("quor-files-test", base);
        ASSERT_TRUE(dir) << dir.error();
        EXPECT_EQ(dir->path().parent_path(), base);
        EXPECT_TRUE(dir->path().filename().string().starts_with("quor-files-test-"));
        EXPECT_EQ(mode_of(dir->path()), 0700u);
    }
    // The base belongs to the caller: only the directory made inside it is removed.
    EXPECT_EQ(entries_in(base), 0u);
    auto missing = PrivateTempDir::create("quor-files-test", base / "missing");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), "cannot create a private directory in " + (base / "missing").string() +
                                   ": No such file or directory");
    fs::remove_all(base);
}
