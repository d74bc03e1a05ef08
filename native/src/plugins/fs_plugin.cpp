/*
 * Gives the page its file commands. Each handler first passes its "path" argument through
 * scoped_path and works only on the resolved path that comes back. The handlers share one
 * FileGrants, which supplies the scope and, after a successful write, records the file as saved.
 */
#include "plugins/fs_plugin.hpp"

#include "app/json_decode.hpp"
#include "files/atomic_write.hpp"
#include "plugins/base64.hpp"

#include <fmt/format.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace quor {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A spreadsheet or a saved document; anything larger is not a file the page means.
constexpr std::uintmax_t max_read_bytes = 256ull * 1024 * 1024;

enum class Access { Read, Write };

// Writing is resolved by a rule of its own, so a path that may be read can still be refused for
// writing. A refusal names the command's key, such as "plugin:fs|read_file", followed by the
// scope's reason.
std::expected<fs::path, std::string> scoped_path(const FileGrants& files, std::string_view command,
                                                 const json& args, Access access = Access::Read) {
    QUOR_TRY(auto raw, decode::argument(args, "path", decode::text));
    auto resolved = access == Access::Write ? files.scope().resolve_for_writing(fs::path(raw))
                                            : files.scope().resolve(fs::path(raw));
    if (!resolved)
        return std::unexpected(fmt::format(
            "{}: {}", acl_refusal(PluginRegistry::key("fs", command)), resolved.error()));
    return resolved;
}

PluginResult read_file(const FileGrants& files, const json& args) {
    QUOR_TRY(auto path, scoped_path(files, "read_file", args));
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return std::unexpected(fmt::format("not a file: {}", path.string()));
    // If the size cannot be read, file_size returns the largest uintmax_t value, so that case is
    // refused here too. A file of exactly 268435456 bytes still passes.
    if (fs::file_size(path, ec) > max_read_bytes)
        return std::unexpected(fmt::format("file too large to read: {}", path.string()));
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::unexpected(fmt::format("cannot open {}", path.string()));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::unexpected(fmt::format("cannot read {}", path.string()));
    return json(base64_encode(bytes.str()));
}

// The data is decoded before the disk is touched, so text that is not Base64 leaves an existing
// file as it was.
PluginResult write_file(FileGrants& files, const json& args) {
    QUOR_TRY(auto path, scoped_path(files, "write_file", args, Access::Write));
    QUOR_TRY(auto encoded, decode::argument(args, "data", decode::text));
    auto bytes = base64_decode(encoded);
    if (!bytes) return std::unexpected(std::string("data is not Base64 text"));
    std::error_code ec;
    if (fs::is_directory(path, ec))
        return std::unexpected(fmt::format("is a directory: {}", path.string()));
    // An existing file keeps its permissions; a new one gets the usual 0644.
    unsigned mode = 0644;
    struct stat info {};
    // The mask drops the file-type bits: 0100600 becomes 0600. When stat fails, as for a new file,
    // the default mode stays.
    if (::stat(path.c_str(), &info) == 0) mode = info.st_mode & 07777;
    auto written = write_file_atomically(path, *bytes, mode);
    if (!written) return std::unexpected(written.error());
    // Only reached after a successful write, so a failed one does not mark the path as saved.
    files.saved(path);
    return json();
}

// A path outside the scope is an error, not false. False also covers a path whose state cannot be
// read.
PluginResult exists(const FileGrants& files, const json& args) {
    QUOR_TRY(auto path, scoped_path(files, "exists", args));
    std::error_code ec;
    return json(fs::exists(path, ec));
}

}  // namespace

void register_fs_plugin(PluginRegistry& registry, std::shared_ptr<FileGrants> files) {
    registry.add("fs", "read_file",
                 [files](const App&, const json& args) { return read_file(*files, args); });
    registry.add("fs", "write_file",
                 [files](const App&, const json& args) { return write_file(*files, args); });
    registry.add("fs", "exists",
                 [files](const App&, const json& args) { return exists(*files, args); });
}

}  // namespace quor
