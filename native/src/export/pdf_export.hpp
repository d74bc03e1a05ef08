#pragma once
// The body of generate_pdf: asks where to save, writes the document as
// "content.html" in a private directory of this export, has a headless
// browser print it, and saves the PDF at the chosen path. Progress goes out
// as "pdf-generation".

#include "app/app_services.hpp"
#include "app/command_response.hpp"
#include "export/browser_finder.hpp"
#include "export/pdf_work_dir.hpp"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace quor {

struct PdfExportSettings {
    BrowserSearch browser_search;
    std::chrono::milliseconds idle_timeout{30000};
    std::chrono::milliseconds navigation_timeout{30000};
    // Where the export's private folder may go, in order (pdf_work_dir.hpp).
    std::vector<std::filesystem::path> work_dir_bases = pdf_work_dir_bases_from_environment();

    static PdfExportSettings from_environment();
};

CommandResponse generate_pdf(const App& app, const std::string& html_content,
                             const PdfExportSettings& settings);

}  // namespace quor
