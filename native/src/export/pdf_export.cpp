/*
 * Carries one PDF export from the save dialog to the saved file. Each step hands its result to the
 * next, and the first one that fails ends the run with the answer built by progress.fail. The path
 * is chosen before any directory or browser is set up, so a cancelled dialog costs nothing more.
 */
#include "export/pdf_export.hpp"

#include "export/export_progress.hpp"
#include "export/pdf_render.hpp"
#include "export/save_names.hpp"
#include "files/atomic_write.hpp"
#include "files/private_temp_dir.hpp"

namespace quor {

PdfExportSettings PdfExportSettings::from_environment() {
    PdfExportSettings settings;
    settings.browser_search = browser_search_from_environment();
    return settings;
}

CommandResponse generate_pdf(const App& app, const std::string& html_content,
                             const PdfExportSettings& settings) {
    ExportProgress progress(app.events(), "pdf-generation");
    progress.start();
    auto chosen = app.dialogs().save_file(
        {"", "Documentos PDF", {"pdf"}, pdf_file_name(html_content), {}});
    if (!chosen) return progress.fail("No se seleccionó un archivo");
    std::string target = path_text(*chosen);

    auto work_dir = make_pdf_work_dir(settings.work_dir_bases);
    // This error is already the answer's whole text, so it goes out without an AppError around it.
    if (!work_dir) return progress.fail(work_dir.error());
    std::filesystem::path page = work_dir->path() / "content.html";
    if (auto written = write_private_file(page, html_content); !written)
        return progress.fail(AppError::io(written.error()).display());

    auto browser = find_browser(settings.browser_search);
    if (!browser)
        return progress.fail(
            AppError::chrome_browser("no Chrome, Chromium or Edge found (CHROME, PATH)").display());
    // settle_pause is not set here and keeps its default of 100 ms.
    PdfRenderSettings render;
    render.browser = *browser;
    render.work_dir = work_dir->path();
    render.idle_timeout = settings.idle_timeout;
    render.navigation_timeout = settings.navigation_timeout;
    auto pdf = render_pdf(page, render);
    if (!pdf) return progress.fail(pdf.error().display());

    // The target is touched only once the whole PDF is in memory, so a failed render leaves an
    // earlier file there as it was.
    if (auto saved = write_file_atomically(target, *pdf, 0644); !saved)
        return progress.fail(AppError::io(saved.error()).display());
    return progress.done(target);
}

}  // namespace quor
