#pragma once
// The shared error of the HTTP-based commands. Each kind has a fixed display
// prefix; the envelope carries display() as its message, and beside it the
// failure's kind for the page (app/failure_kind.hpp), the answer's HTTP
// status when one came and that answer's body.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app/failure_kind.hpp"
#include "app/kinded_error.hpp"

namespace quor {

enum class AppErrorKind {
    HttpRequest,
    JsonSerialization,
    Io,
    TokenNotFound,
    StoreNotFound,
    HttpApi,
    PdfGeneration,
    ChromeBrowser,
    Printer,
};

// "HTTP request failed: ", "JSON serialization error: ", … "Printer error: ".
std::string_view prefix_of(AppErrorKind kind);

// The failure kind an error of each kind has unless its maker knows better.
FailureKind default_failure_of(AppErrorKind kind);

class AppError : public KindedError<AppErrorKind> {
public:
    AppError(Kind kind, std::string detail)
        : KindedError(kind, std::move(detail)), failure_(default_failure_of(kind)) {}
    AppError(Kind kind, std::string detail, FailureKind failure,
             std::optional<long> status = std::nullopt)
        : KindedError(kind, std::move(detail)), failure_(failure), status_(status) {}

    FailureKind failure() const { return failure_; }
    const std::optional<long>& status() const { return status_; }
    // The body of the answer outside 2xx, as it came; none when it was empty
    // or larger than kept_body_bytes.
    const std::optional<std::string>& answer_body() const { return answer_body_; }

    // An error answer's body is kept for the page to read its code or message
    // from; a larger one (a server's whole error page) is not carried.
    static constexpr std::size_t kept_body_bytes = 64 * 1024;

    static AppError http_request(std::string detail, FailureKind failure = FailureKind::Other,
                                 std::optional<long> status = std::nullopt) {
        return {Kind::HttpRequest, std::move(detail), failure, status};
    }
    // A 2xx answer whose body is not JSON.
    static AppError json_serialization(std::string detail, std::optional<long> status = std::nullopt) {
        return {Kind::JsonSerialization, std::move(detail), FailureKind::InvalidAnswer, status};
    }
    static AppError io(std::string detail) { return {Kind::Io, std::move(detail)}; }
    static AppError token_not_found() { return {Kind::TokenNotFound, "Token not found"}; }
    static AppError store_not_found() { return {Kind::StoreNotFound, "Store not found"}; }
    // An answer with a status outside 2xx, and its body.
    static AppError http_status(long status, std::string detail, std::string_view body = {}) {
        AppError error{Kind::HttpApi, std::move(detail), FailureKind::HttpStatus, status};
        if (!body.empty() && body.size() <= kept_body_bytes) error.answer_body_.emplace(body);
        return error;
    }
    // A method no request function takes; the method is quoted in part only.
    static AppError unsupported_method(std::string_view method);
    static AppError pdf_generation(std::string detail) {
        return {Kind::PdfGeneration, std::move(detail)};
    }
    static AppError chrome_browser(std::string detail) {
        return {Kind::ChromeBrowser, std::move(detail)};
    }
    // Wraps a printer error's display text.
    static AppError printer(std::string printer_error_text) {
        return {Kind::Printer, std::move(printer_error_text)};
    }

private:
    FailureKind failure_;
    std::optional<long> status_;
    std::optional<std::string> answer_body_;
};

}  // namespace quor
