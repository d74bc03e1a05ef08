#include "app/app_error.hpp"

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
    return "";
}

}  // namespace quor
