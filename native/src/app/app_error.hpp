#pragma once
// The shared error of the HTTP-based commands. Each kind has a fixed display
// prefix; the envelope carries display() as its message.

#include <string>

namespace quor {

class AppError {
public:
    enum class Kind {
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

    AppError(Kind kind, std::string detail) : kind_(kind), detail_(std::move(detail)) {}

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

    Kind kind() const { return kind_; }
    const std::string& detail() const { return detail_; }
    std::string display() const;

private:
    Kind kind_;
    std::string detail_;
};

}  // namespace quor
