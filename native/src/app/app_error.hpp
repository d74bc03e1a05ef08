#pragma once
// The shared error of the HTTP-based commands. Each kind has a fixed display
// prefix; the envelope carries display() as its message.

#include <string>
#include <string_view>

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

class AppError : public KindedError<AppErrorKind> {
public:
    using KindedError::KindedError;

    static AppError http_request(std::string detail) { return {Kind::HttpRequest, std::move(detail)}; }
    static AppError json_serialization(std::string detail) {
        return {Kind::JsonSerialization, std::move(detail)};
    }
    static AppError io(std::string detail) { return {Kind::Io, std::move(detail)}; }
    static AppError token_not_found() { return {Kind::TokenNotFound, "Token not found"}; }
    static AppError store_not_found() { return {Kind::StoreNotFound, "Store not found"}; }
    static AppError http_api(std::string detail) { return {Kind::HttpApi, std::move(detail)}; }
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
};

}  // namespace quor
