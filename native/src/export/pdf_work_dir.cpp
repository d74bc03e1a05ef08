#include "export/pdf_work_dir.hpp"

#include "app/app_error.hpp"

#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace quor {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "quor-pdf";
// The longest socket path a Unix socket takes, without its final NUL.
constexpr std::size_t kSocketPathMax = sizeof(sockaddr_un{}.sun_path) - 1;
// What the browser adds under its temporary directory: 45 bytes for
// Chromium's folder and socket, with room for longer builds' names.
constexpr std::size_t kBrowserRoom = 56;
// "{base}/quor-pdf-XXXXXX" must leave that room.
constexpr std::size_t kLongestBase = kSocketPathMax - kBrowserRoom - (1 + kPrefix.size() + 7);

bool usable(const fs::path& base) {
    std::error_code ec;
    return !base.empty() && base.string().size() <= kLongestBase && fs::is_directory(base, ec);
}

}  // namespace

std::vector<fs::path> pdf_work_dir_bases_from_environment() {
    std::vector<fs::path> bases;
    std::error_code ec;
    fs::path system = fs::temp_directory_path(ec);
    bases.push_back(ec ? fs::path("/tmp") : system);
    // The session's runtime folder is private to the user by definition;
    // taken only when it is ours and no one else's to enter.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
        struct stat info {};
        if (::stat(runtime, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
            (info.st_mode & 077) == 0)
            bases.emplace_back(runtime);
    }
    bases.emplace_back("/tmp");
    return bases;
}

std::expected<PrivateTempDir, std::string> make_pdf_work_dir(const std::vector<fs::path>& bases) {
    for (const auto& base : bases) {
        if (!usable(base)) continue;
        auto made = PrivateTempDir::create(std::string(kPrefix), base);
        if (!made) return std::unexpected(AppError::io(made.error()).display());
        return made;
    }
    // Only when the short bases are missing too: TMPDIR is what the user can change.
    return std::unexpected(fmt::format(
        "No se puede generar el PDF: no hay una carpeta temporal de ruta corta para el navegador "
        "(la carpeta temporal es {}). Defina TMPDIR con una carpeta existente de hasta {} "
        "caracteres, por ejemplo /tmp.",
        bases.empty() ? std::string("desconocida") : bases.front().string(), kLongestBase));
}

}  // namespace quor
