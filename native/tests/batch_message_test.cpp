// The answers message's form: the batch in a sealed memory file, its
// descriptor in the message's list. What the extension maps is byte for byte
// what the program wrote; a message of another form, or a file that is not
// sealed or not of the length named, is refused without reading past its
// end; no descriptor or mapping is left behind on any path.

#include "shell/web_process/batch_message.hpp"
#include "files/sealed_memory_file.hpp"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace quor;
using namespace quor::web_process;

namespace {

// Counts the entries of /proc/self/fd, leaving out "." and "..". The total includes whatever the
// test runner holds open, so only the difference between two calls means anything.
int open_descriptors() {
    int count = 0;
    DIR* dir = opendir("/proc/self/fd");
    while (dirent* entry = readdir(dir))
        if (entry->d_name[0] != '.') ++count;
    closedir(dir);
    return count - 1;  // the listing's own
}

// Looks for the memory file's name among the process's mappings. The name must match the one the
// sending code gives its file: if that changed, this would answer false every time and the checks
// for leftover mappings would prove nothing.
bool batch_mapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("memfd:quor-batch") != std::string::npos) return true;
    return false;
}

std::string every_byte_value(std::size_t size) {
    std::string bytes(size, '\0');
    // Since 131 is odd, any 256 consecutive bytes within a page take every value. The i / 4096
    // term makes neighbouring pages differ: byte 0 is 0 and byte 4096 is 1, so a repeated or
    // swapped page shows up.
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + i / 4096) & 0xff);
    return bytes;
}

// What the extension gets from a message with these parts: its bytes, or
// nothing; every reference let go.
std::optional<std::string> arrived(GVariant* parameters, GUnixFDList* fds) {
    // A new GVariant starts with a floating reference. Sinking it makes this function the owner,
    // so the unref below really releases it.
    if (parameters) g_variant_ref_sink(parameters);
    GBytes* bytes = batch_bytes(parameters, fds);
    if (parameters) g_variant_unref(parameters);
    if (fds) g_object_unref(fds);
    if (!bytes) return std::nullopt;
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    // GLib may return a null pointer for empty bytes, and a std::string must not be built from
    // null.
    std::string copy(data ? data : "", size);
    g_bytes_unref(bytes);
    return copy;
}

// Appending duplicates the descriptor, so the original is closed here. The list is then the only
// owner, and releasing it closes the copy.
GUnixFDList* list_of(int fd) {
    GUnixFDList* fds = g_unix_fd_list_new();
    g_unix_fd_list_append(fds, fd, nullptr);
    close(fd);
    return fds;
}

}  // namespace

TEST(BatchMessage, TheBatchArrivesByteForByteAsItWasSent) {
    const std::vector<std::string> batches = {
        "[]",
        R"([{"id":1,"ok":true,"value":{"error":null,"result":{"data":"Mu\u00f1oz"}}}])",
        every_byte_value(3 * 4096 + 17),  // NUL and every other byte, past whole pages
        std::string(5 << 20, 'x') + "]",
    };
    for (const auto& batch : batches) {
        auto parts = batch_message_parts(batch);
        ASSERT_TRUE(parts.has_value()) << parts.error();
        auto bytes = arrived(parts->parameters, parts->fds);
        ASSERT_TRUE(bytes.has_value()) << batch.size();
        // Compared as a plain condition so that a failure prints the size and not megabytes of
        // text.
        EXPECT_TRUE(*bytes == batch) << batch.size();
    }
}

// Besides being refused, each message must leave the descriptor count unchanged and no batch
// mapped.
TEST(BatchMessage, AMessageOfAnotherFormIsRefused) {
    struct Case {
        std::string name;
        // Messages are built by a function and not stored ready-made, so a case's descriptors open
        // only when its turn comes and the count taken before the loop stays valid.
        std::function<std::pair<GVariant*, GUnixFDList*>()> message;
    };
    auto sent = [](std::string_view batch) { return *batch_message_parts(batch); };
    // A memory file with the batch's bytes but without its seals, or not all of them.
    auto unsealed = [](int seals) {
        // Without MFD_ALLOW_SEALING the kernel would refuse any later seal, and the partly sealed
        // case would turn into the unsealed one.
        int fd = memfd_create("quor-batch", MFD_CLOEXEC | MFD_ALLOW_SEALING);
        EXPECT_EQ(write(fd, "[1]", 3), 3);
        if (seals) fcntl(fd, F_ADD_SEALS, seals);
        return list_of(fd);
    };
    const std::vector<Case> cases = {
        {"the bytes in the message itself, as before",
         [] {
             return std::pair{g_variant_new_bytestring("[1]"), static_cast<GUnixFDList*>(nullptr)};
         }},
        {"no parameters",
         [&] {
             return std::pair{static_cast<GVariant*>(nullptr), sent("[1]").fds};
         }},
        {"no descriptor list",
         [&] {
             auto parts = sent("[1]");
             // The list never reaches arrived in this case, so it has to be released here or its
             // descriptor would upset the count.
             g_object_unref(parts.fds);
             return std::pair{parts.parameters, static_cast<GUnixFDList*>(nullptr)};
         }},
        {"an empty descriptor list",
         [&] {
             auto parts = sent("[1]");
             g_object_unref(parts.fds);
             return std::pair{parts.parameters, g_unix_fd_list_new()};
         }},
        {"parameters of another type",
         [&] {
             return std::pair{g_variant_new("(hu)", 0, 3u), sent("[1]").fds};
         }},
        {"an index past the list",
         [&] {
             // The list holds one descriptor, so 0 is the only valid index.
             return std::pair{g_variant_new("(ht)", 1, guint64{3}), sent("[1]").fds};
         }},
        {"a negative index",
         [&] {
             return std::pair{g_variant_new("(ht)", -1, guint64{3}), sent("[1]").fds};
         }},
        {"a length longer than the file",
         [&] {
             // The file has three bytes. Reading a fourth would not crash, because the rest of a
             // mapped page reads as zeros, so the length has to be compared.
             return std::pair{g_variant_new("(ht)", 0, guint64{4}), sent("[1]").fds};
         }},
        {"a length shorter than the file",
         [&] {
             return std::pair{g_variant_new("(ht)", 0, guint64{2}), sent("[1]").fds};
         }},
        {"a length far past any file",
         [&] {
             // Rounded up to whole pages this length wraps round to zero, and read as a signed
             // number it is -1.
             return std::pair{g_variant_new("(ht)", 0, G_MAXUINT64), sent("[1]").fds};
         }},
        {"a memory file without seals",
         [&] {
             return std::pair{g_variant_new("(ht)", 0, guint64{3}), unsealed(0)};
         }},
        {"a memory file that may still shrink",
         [&] {
             // F_SEAL_SHRINK is the one left out. A sender could then cut the file short after it
             // was mapped, and reading the lost pages would kill the reader with SIGBUS.
             return std::pair{g_variant_new("(ht)", 0, guint64{3}),
                              unsealed(F_SEAL_GROW | F_SEAL_WRITE)};
         }},
        {"a pipe",
         [&] {
             // A pipe reports a size of zero on Linux, so the length of 0 agrees with it, but a
             // pipe cannot carry seals. The write end is closed at once to keep the count right.
             int ends[2];
             EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
             close(ends[1]);
             return std::pair{g_variant_new("(ht)", 0, guint64{0}), list_of(ends[0])};
         }},
        {"a file of the file system",
         [&] {
             char name[] = "/tmp/quor-batch-test-XXXXXX";
             int fd = mkostemp(name, O_CLOEXEC);
             // The open descriptor keeps the file alive after its name is removed, so nothing
             // stays behind in /tmp.
             unlink(name);
             EXPECT_EQ(write(fd, "[1]", 3), 3);
             return std::pair{g_variant_new("(ht)", 0, guint64{3}), list_of(fd)};
         }},
    };
    // Taken once for all cases, so a descriptor leaked by one case also fails those after it.
    const int before = open_descriptors();
    for (const auto& c : cases) {
        auto [parameters, fds] = c.message();
        EXPECT_FALSE(arrived(parameters, fds).has_value()) << c.name;
        EXPECT_EQ(open_descriptors(), before) << c.name;
        EXPECT_FALSE(batch_mapped()) << c.name;
    }
}

TEST(BatchMessage, NoDescriptorOrMappingOutlivesTheBatch) {
    const int before = open_descriptors();
    auto parts = batch_message_parts(std::string(1 << 20, 'a'));
    ASSERT_TRUE(parts.has_value());
    // The program's own descriptor is closed already: only the list's copy is left.
    EXPECT_EQ(open_descriptors(), before + 1);
    const int in_list = g_unix_fd_list_peek_fds(parts->fds, nullptr)[0];
    // Close-on-exec belongs to the descriptor and not to the file, so the list's duplicate needs
    // it too. Without it, a program started from this process would inherit the batch.
    EXPECT_TRUE(fcntl(in_list, F_GETFD) & FD_CLOEXEC);

    g_variant_ref_sink(parts->parameters);
    GBytes* bytes = batch_bytes(parts->parameters, parts->fds);
    ASSERT_NE(bytes, nullptr);
    EXPECT_TRUE(batch_mapped());
    EXPECT_EQ(open_descriptors(), before + 1) << "the extension's copy is closed once mapped";
    g_variant_unref(parts->parameters);
    g_object_unref(parts->fds);
    // A mapping outlives the descriptor it was made from, which is why the count is back to its
    // start while the bytes are still readable.
    EXPECT_EQ(open_descriptors(), before);
    EXPECT_TRUE(batch_mapped()) << "the bytes hold the mapping, not a descriptor";
    g_bytes_unref(bytes);
    EXPECT_FALSE(batch_mapped());
}

// Tries each way of changing the file through its own descriptor: shrinking, growing, writing,
// mapping it shared and writable, and changing its seals. A reader that maps it relies on all of
// these failing.
TEST(SealedMemoryFile, NeitherSideCanChangeItOnceSealed) {
    auto file = sealed_memory_file("[1,2,3]");
    ASSERT_TRUE(file.has_value()) << file.error();
    EXPECT_TRUE(fcntl(file->get(), F_GETFD) & FD_CLOEXEC);
    EXPECT_NE(ftruncate(file->get(), 2), 0) << "cut short";
    EXPECT_NE(ftruncate(file->get(), 9), 0) << "grown";
    EXPECT_NE(pwrite(file->get(), "x", 1, 0), 1) << "written again";
    EXPECT_EQ(mmap(nullptr, 7, PROT_READ | PROT_WRITE, MAP_SHARED, file->get(), 0), MAP_FAILED)
        << "mapped to write";
    // Adding an empty set of seals would succeed on a writable file that still accepts them, so
    // the failure shows the set is closed.
    EXPECT_NE(fcntl(file->get(), F_ADD_SEALS, 0), 0) << "its seals taken off";
    auto mapped = map_sealed_file(file->get(), 7);
    ASSERT_TRUE(mapped.has_value()) << mapped.error();
    EXPECT_EQ(mapped->bytes(), "[1,2,3]");
}
