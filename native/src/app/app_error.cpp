/*
 * Maps each error kind to its display prefix and to the failure kind that AppError's two-argument
 * constructor falls back on, and builds the error for an unsupported HTTP method.
 */
#include "app/app_error.hpp"

#include "app/json_decode.hpp"

namespace quor {

std::string_view prefix_of(AppErrorKind kind) {
    switch (kind) {
        case AppErrorKind::HttpRequest: return "HTTP request failed: ";
        case AppErrorKind::JsonSerialization: return "JSON serialization error: ";
        case AppErrorKind::Io: return "IO error: ";
        case AppErrorKind::TokenNotFound: return "Token not found: ";
        case AppErrorKind::StoreNotFound: return "Store not found: ";
        case AppErrorKind::HttpApi: return "HTTP API error: ";
        case AppErrorKind::PdfGeneration: return "PDF generation error: ";
        case AppErrorKind::ChromeBrowser: return "Chrome browser error: ";
        case AppErrorKind::Printer: return "Printer error: ";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "";
}

FailureKind default_failure_of(AppErrorKind kind) {
    switch (kind) {
        case AppErrorKind::JsonSerialization: return FailureKind::InvalidAnswer;
        // No login to send: the program sends nothing rather than a call the
        // back office can only refuse.
        case AppErrorKind::TokenNotFound:
        case AppErrorKind::StoreNotFound: return FailureKind::RefusedByProgram;
        // HttpRequest and HttpApi land here too, but http_status() passes HttpStatus itself, so
        // this default does not apply to its errors.
        default: return FailureKind::Other;
    }
}

AppError AppError::unsupported_method(std::string_view method) {
    // Names InvalidArgs explicitly, as HttpApi alone would give Other.
    return {Kind::HttpApi, "Unsupported HTTP method: " + decode::excerpt(method),
            FailureKind::InvalidArgs};
}

}  // namespace quor
