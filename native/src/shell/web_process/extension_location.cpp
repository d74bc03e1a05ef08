#include "shell/web_process/extension_location.hpp"

#include "shell/web_process/messages.hpp"

#include <array>
#include <system_error>

namespace quor::web_process {

namespace fs = std::filesystem;

std::optional<fs::path> extension_directory(const fs::path& executable) {
    const fs::path bin = executable.parent_path();
    const std::array<fs::path, 2> candidates = {
        bin / extension_folder,                             // the build tree
        bin.parent_path() / "lib" / "quor" / extension_folder,  // installed under a prefix
    };
    for (const auto& folder : candidates) {
        std::error_code ec;
        if (fs::is_regular_file(folder / extension_module, ec)) return folder;
    }
    return std::nullopt;
}

void load_extension(WebKitWebContext* context, const fs::path& executable) {
    // Silent when missing: the program writes only the lines it is meant to.
    auto folder = extension_directory(executable);
    if (!folder) return;
    webkit_web_context_set_web_extensions_directory(context, folder->c_str());
}

}  // namespace quor::web_process
