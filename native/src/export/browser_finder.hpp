#pragma once
// Finds an installed Chrome, Chromium or Edge for the PDF export: the CHROME
// variable when it names an absolute path to an executable, then the usual
// program names on PATH, then what only Windows knows (the registry's App
// Paths entry and Edge's fixed install path).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace quor {

// Windows-only places to look; elsewhere they answer nothing.
class PlatformBrowserLookup {
  public:
    virtual ~PlatformBrowserLookup() = default;
    // HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\chrome.exe
    virtual std::optional<std::filesystem::path> registered_chrome() const = 0;
    // C:\Program Files (x86)\Microsoft\Edge\Application\msedge.exe when present
    virtual std::optional<std::filesystem::path> installed_edge() const = 0;
};

std::unique_ptr<PlatformBrowserLookup> make_platform_browser_lookup();

struct BrowserSearch {
    std::optional<std::string> chrome_variable;  // CHROME
    std::string path_variable;                   // PATH
    std::shared_ptr<const PlatformBrowserLookup> platform;
};

BrowserSearch browser_search_from_environment();

std::optional<std::filesystem::path> find_browser(const BrowserSearch& search);

}  // namespace quor
