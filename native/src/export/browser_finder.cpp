/*
 * Picks the browser executable by trying sources in a fixed order and returning the first usable
 * one. browser_search_from_environment gathers the inputs into a BrowserSearch, and find_browser
 * works from that struct alone plus the file system, so a caller can also fill one by hand.
 * Nothing found is an empty optional, not an error.
 */
#include "export/browser_finder.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string_view>

namespace quor {

namespace {

// The names Chrome, Chromium and Edge install under, in order of preference.
constexpr std::array<std::string_view, 13> kBrowserNames = {
    "google-chrome-stable",
    "google-chrome-beta",
    "google-chrome-dev",
    "google-chrome-unstable",
    "chromium",
    "chromium-browser",
    "microsoft-edge-stable",
    "microsoft-edge-beta",
    "microsoft-edge-dev",
    "chrome",
    "chrome-browser",
    "msedge",
    "microsoft-edge",
};

// stat follows symlinks, so a link to a browser qualifies. The regular-file test matters because
// directories usually carry the execute bit too.
bool is_executable_file(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

class NoPlatformLookup final : public PlatformBrowserLookup {
  public:
    std::optional<std::filesystem::path> registered_chrome() const override { return std::nullopt; }
    std::optional<std::filesystem::path> installed_edge() const override { return std::nullopt; }
};

// Names form the outer loop, so preference beats PATH order: with chromium in /a and
// google-chrome-stable in /b, the PATH "/a:/b" yields /b/google-chrome-stable.
std::optional<std::filesystem::path> search_path(std::string_view path_variable) {
    for (std::string_view name : kBrowserNames) {
        std::string_view rest = path_variable;
        while (true) {
            auto colon = rest.find(':');
            // On the last entry colon is npos, and substr then takes all that remains.
            std::filesystem::path dir(rest.substr(0, colon));
            // Relative entries ("", ".") would run whatever lies in the
            // current directory under a browser's name.
            if (dir.is_absolute() && is_executable_file(dir / name)) return dir / name;
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<PlatformBrowserLookup> make_platform_browser_lookup() {
    // The registry and Edge's fixed path exist only on Windows.
    return std::make_unique<NoPlatformLookup>();
}

BrowserSearch browser_search_from_environment() {
    BrowserSearch search;
    if (const char* chrome = std::getenv("CHROME")) search.chrome_variable = chrome;
    if (const char* path = std::getenv("PATH")) search.path_variable = path;
    search.platform = make_platform_browser_lookup();
    return search;
}

std::optional<std::filesystem::path> find_browser(const BrowserSearch& search) {
    if (search.chrome_variable) {
        std::filesystem::path chosen(*search.chrome_variable);
        // An unusable CHROME value, the empty string included, does not end the search; PATH is
        // tried next.
        if (chosen.is_absolute() && is_executable_file(chosen)) return chosen;
    }
    if (auto found = search_path(search.path_variable)) return found;
    // The pointer may be null in a BrowserSearch that was filled by hand.
    if (search.platform) {
        if (auto found = search.platform->registered_chrome()) return found;
        if (auto found = search.platform->installed_edge()) return found;
    }
    return std::nullopt;
}

}  // namespace quor
