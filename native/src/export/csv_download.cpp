#include "export/csv_download.hpp"

#include "export/export_progress.hpp"
#include "export/save_names.hpp"
#include "files/pending_file.hpp"
#include "http/credentials.hpp"
#include "http/header_checks.hpp"
#include "http/json_envelope.hpp"
#include "http/response_rule.hpp"

#include <fmt/format.h>

#include <chrono>
#include <optional>

namespace quor {

namespace {

bool is_success(long status) {
    return status >= 200 && status < 300;
}

ResponseError failure_of(std::string message, FailureKind kind,
                         std::optional<long> status = std::nullopt) {
    return {std::move(message), kind, status, std::nullopt};
}

// The chosen file could not be made, written or put in place.
ResponseError file_failure(std::string message) {
    return failure_of(std::move(message), FailureKind::FileNotWritten);
}

// Why the report's body stopped, in the report's own language where the
// cause is ours to word: a server that went silent is the usual one.
std::string stream_failure(const HttpError& error, std::chrono::seconds stall_limit) {
    if (error.stalled)
        return fmt::format("no llegó ningún dato durante {} segundos", stall_limit.count());
    return error.message;
}

// Where the answer's body goes: the pending file for a report, a small
// buffer for an error answer. Failures are kept as the answer's error.
class CsvSink {
  public:
    explicit CsvSink(std::string target) : target_(std::move(target)) {}

    void on_status(long status) {
        status_ = status;
        if (!is_success(status)) return;
        auto file = PendingFile::create_beside(target_);
        if (!file)
            failure_ = file_failure("Error al crear el archivo CSV: " + file.error());
        else
            file_.emplace(std::move(*file));
    }

    bool on_chunk(std::string_view chunk) {
        if (failure_) return false;
        if (!is_success(status_)) {
            // An error answer is kept to quote and carry; one byte past the
            // kept size says it was larger, and the rest is not waited for.
            constexpr std::size_t kept = AppError::kept_body_bytes + 1;
            error_body_.append(chunk.substr(0, kept - error_body_.size()));
            return error_body_.size() < kept;
        }
        if (chunk.empty()) return true;
        if (auto written = file_->write_all(chunk); !written) {
            failure_ = file_failure("Error al escribir en el archivo CSV: " + written.error());
            return false;
        }
        return true;
    }

    // The answer's error once the transfer has ended, or nullopt when the
    // report is complete and in place.
    std::optional<ResponseError> finish(const std::expected<HttpResponse, HttpError>& sent,
                                        std::chrono::seconds stall_limit) {
        if (failure_) return failure_;
        bool head_arrived = status_ != 0;
        if (!head_arrived) {
            if (sent)
                return failure_of(AppError::http_request("no answer").display(),
                                  FailureKind::Other);
            const HttpError& error = sent.error();
            return failure_of(AppError::http_request(error.message).display(), error.kind,
                              error.status);
        }
        if (!is_success(status_)) {
            AppError answer = AppError::http_status(
                status_, http_status_error_text(status_, error_body_), error_body_);
            ResponseError failure = response_error(answer);
            failure.message = answer.detail();  // "HTTP {status} — {message}", as it stands
            return failure;
        }
        // The report began to arrive and broke off: the kind is the client's
        // (silent, cut), with the status of the answer that began.
        if (!sent)
            return failure_of(
                "Error al leer el stream de datos: " + stream_failure(sent.error(), stall_limit),
                sent.error().kind, status_);
        if (auto committed = file_->commit(); !committed)
            return file_failure("Error al escribir en el archivo CSV: " + committed.error());
        return std::nullopt;
    }

  private:
    std::string target_;
    long status_ = 0;
    std::optional<PendingFile> file_;
    std::optional<ResponseError> failure_;
    std::string error_body_;
};

}  // namespace

CommandResponse download_csv(const App& app, const std::string& body_json, const std::string& url,
                             const std::string& business_id, std::string_view file_stem,
                             std::chrono::seconds stall_limit) {
    ExportProgress progress(app.events(), "csv-generation");
    progress.start();
    auto chosen = app.dialogs().save_file(
        {"Guardar CSV", "Archivos CSV", {"csv"}, dated_file_name(file_stem, local_today(), "csv"), {}});
    if (!chosen)
        return progress.fail(failure_of("No se seleccionó un directorio", FailureKind::Cancelled));
    std::string target = path_text(*chosen);

    // Read first so that a missing login is its own error, not a silent
    // request without credentials.
    if (auto token = get_token(app); !token) return progress.fail(response_error(token.error()));
    HeaderList headers = standard_headers(app, url, CallerHeaders{{"businessid", business_id}});
    if (auto unsafe = find_unsafe_header(headers))
        return progress.fail(
            response_error(AppError::http_request(*unsafe, FailureKind::RefusedByProgram)));

    CsvSink sink(target);
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.headers = std::move(headers);
    request.body = body_json;
    request.stall_limit = stall_limit;
    request.on_status = [&sink](long status) { sink.on_status(status); };
    request.on_body_chunk = [&sink](std::string_view chunk) { return sink.on_chunk(chunk); };
    auto sent = app.http()->send(request);
    if (auto failure = sink.finish(sent, request.stall_limit))
        return progress.fail(std::move(*failure));
    return progress.done(target);
}

}  // namespace quor
