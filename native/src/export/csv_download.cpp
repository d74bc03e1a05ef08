#include "export/csv_download.hpp"

#include "export/export_progress.hpp"
#include "export/save_names.hpp"
#include "files/pending_file.hpp"
#include "http/credentials.hpp"
#include "http/header_checks.hpp"
#include "http/response_rule.hpp"

#include <fmt/format.h>

#include <chrono>
#include <optional>

namespace quor {

namespace {

// An error answer is kept only to quote its message; a larger one is cut.
constexpr std::size_t kErrorBodyLimit = 64 * 1024;

bool is_success(long status) {
    return status >= 200 && status < 300;
}

// Why the report's body stopped, in the report's own language where the
// cause is ours to word: a server that went silent is the usual one.
std::string stream_failure(const HttpError& error, std::chrono::seconds stall_limit) {
    if (error.stalled)
        return fmt::format("no llegó ningún dato durante {} segundos", stall_limit.count());
    return error.message;
}

// Where the answer's body goes: the pending file for a report, a small
// buffer for an error answer. Failures are kept as the answer's text.
class CsvSink {
  public:
    explicit CsvSink(std::string target) : target_(std::move(target)) {}

    void on_status(long status) {
        status_ = status;
        if (!is_success(status)) return;
        auto file = PendingFile::create_beside(target_);
        if (!file)
            failure_ = "Error al crear el archivo CSV: " + file.error();
        else
            file_.emplace(std::move(*file));
    }

    bool on_chunk(std::string_view chunk) {
        if (failure_) return false;
        if (!is_success(status_)) {
            error_body_.append(chunk.substr(0, kErrorBodyLimit - error_body_.size()));
            return error_body_.size() < kErrorBodyLimit;
        }
        if (chunk.empty()) return true;
        if (auto written = file_->write_all(chunk); !written) {
            failure_ = "Error al escribir en el archivo CSV: " + written.error();
            return false;
        }
        return true;
    }

    // The answer's text once the transfer has ended, or nullopt when the
    // report is complete and in place.
    std::optional<std::string> finish(const std::expected<HttpResponse, HttpError>& sent,
                                      std::chrono::seconds stall_limit) {
        if (failure_) return failure_;
        bool head_arrived = status_ != 0;
        if (!head_arrived) {
            return AppError::http_request(sent ? "no answer" : sent.error().message).display();
        }
        if (!is_success(status_)) return http_status_error_text(status_, error_body_);
        if (!sent)
            return "Error al leer el stream de datos: " + stream_failure(sent.error(), stall_limit);
        if (auto committed = file_->commit(); !committed)
            return "Error al escribir en el archivo CSV: " + committed.error();
        return std::nullopt;
    }

  private:
    std::string target_;
    long status_ = 0;
    std::optional<PendingFile> file_;
    std::optional<std::string> failure_;
    std::string error_body_;
};

}  // namespace

CommandResponse download_csv(const App& app, const std::string& body_json, const std::string& url,
                             const std::string& business_id, std::string_view file_stem) {
    ExportProgress progress(app.events(), "csv-generation");
    progress.start();
    auto chosen = app.dialogs().save_file(
        {"Guardar CSV", "Archivos CSV", {"csv"}, dated_file_name(file_stem, local_today(), "csv"), {}});
    if (!chosen) return progress.fail("No se seleccionó un directorio");
    std::string target = path_text(*chosen);

    // Read first so that a missing login is its own error, not a silent
    // request without credentials.
    if (auto token = get_token(app); !token) return progress.fail(token.error().display());
    HeaderList headers = standard_headers(app, url, CallerHeaders{{"businessid", business_id}});
    if (auto unsafe = find_unsafe_header(headers))
        return progress.fail(AppError::http_request(*unsafe).display());

    CsvSink sink(target);
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.headers = std::move(headers);
    request.body = body_json;
    request.on_status = [&sink](long status) { sink.on_status(status); };
    request.on_body_chunk = [&sink](std::string_view chunk) { return sink.on_chunk(chunk); };
    auto sent = app.http()->send(request);
    if (auto failure = sink.finish(sent, request.stall_limit))
        return progress.fail(std::move(*failure));
    return progress.done(target);
}

}  // namespace quor
