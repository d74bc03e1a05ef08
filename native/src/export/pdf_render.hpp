#pragma once
// Prints one HTML file to PDF with a headless browser of its own: launch,
// open a tab, navigate to the file, wait for its load, pause 100 ms so late
// layout settles, Page.printToPDF with no parameters (the browser's defaults:
// Letter, 1 cm margins, no header or footer), close the tab and the browser.
// The browser is ended and reaped on every way out.

#include "app/app_error.hpp"

#include <chrono>
#include <expected>
#include <filesystem>
#include <string>
#include <vector>

namespace quor {

struct PdfRenderSettings {
    std::filesystem::path browser;
    std::filesystem::path work_dir;  // private, fresh for each export: profile and TMPDIR
    std::chrono::milliseconds idle_timeout{30000};
    std::chrono::milliseconds navigation_timeout{30000};
    std::chrono::milliseconds settle_pause{100};
};

// The arguments the browser is started with. Every connection it would open
// (fetches, WebSockets, preconnects, WebRTC over its proxy) goes to
// `dead_end_port` on loopback, where nothing listens, and no name resolves.
std::vector<std::string> browser_arguments(const PdfRenderSettings& settings, int dead_end_port);

// "file://" and the path, with only the bytes that would change the URL's
// meaning ('%', '#', '?', blanks, controls, non-ASCII) percent-encoded.
std::string file_url(const std::filesystem::path& path);

// The PDF's bytes.
std::expected<std::string, AppError> render_pdf(const std::filesystem::path& html_file,
                                                const PdfRenderSettings& settings);

}  // namespace quor
