/*
 * Sends an export's stage events and builds the answer that ends it, and turns a chosen path into
 * valid Unicode text.
 */
#include "export/export_progress.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <exception>

namespace quor {

void ExportProgress::emit(const char* stage) {
    // A refused event (the window is closing) must not stop the export.
    try {
        // The payload is itself JSON, so the stage done goes out with its quotes.
        events_.emit(event_, nlohmann::json(stage).dump());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Failed to emit %s: %s\n", event_.c_str(), e.what());
    }
}

CommandResponse ExportProgress::fail(ResponseError error) {
    emit("error");
    return CommandResponse::failure(std::move(error));
}

CommandResponse ExportProgress::done(const std::string& path_text) {
    emit("done");
    return CommandResponse::success(nlohmann::json(path_text));
}

std::string path_text(const std::filesystem::path& path) {
    // Dumping replaces bad bytes, which a plain conversion would keep; parsing then undoes the
    // quotes and escapes.
    std::string dumped = nlohmann::json(path.string())
                             .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return nlohmann::json::parse(dumped).get<std::string>();
}

}  // namespace quor
