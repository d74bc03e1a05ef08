#include "app/app_error.hpp"

namespace quor {

std::string AppError::display() const {
    const char* prefix = "";
    switch (kind_) {
        case Kind::HttpRequest: prefix = "HTTP request failed: "; break;
        case Kind::JsonSerialization: prefix = "JSON serialization error: "; break;
        case Kind::Io: prefix = "IO error: "; break;
        case Kind::TokenNotFound: prefix = "Token not found: "; break;
        case Kind::StoreNotFound: prefix = "Store not found: "; break;
        case Kind::HttpApi: prefix = "HTTP API error: "; break;
        case Kind::PdfGeneration: prefix = "PDF generation error: "; break;
        case Kind::ChromeBrowser: prefix = "Chrome browser error: "; break;
        case Kind::Printer: prefix = "Printer error: "; break;
    }
    return prefix + detail_;
}

}  // namespace quor
