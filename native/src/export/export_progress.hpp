#pragma once
// The progress events of an export ("start", then "error" or "done") and the
// answer that goes with each ending, so no path can answer without its event.

#include "app/app_services.hpp"
#include "app/command_response.hpp"

#include <filesystem>
#include <string>

namespace quor {

class ExportProgress {
  public:
    ExportProgress(EventSink& events, std::string event)
        : events_(events), event_(std::move(event)) {}

    void start() { emit("start"); }
    CommandResponse fail(std::string message) {
        return fail({std::move(message), FailureKind::Other, std::nullopt, std::nullopt});
    }
    // With its kind (and an answer's status and body) for the page to decide by.
    CommandResponse fail(ResponseError error);
    // Only once the file is complete under its final name.
    CommandResponse done(const std::string& path_text);

  private:
    void emit(const char* stage);

    EventSink& events_;
    std::string event_;
};

// The chosen path as Unicode text: bytes that are not UTF-8 become U+FFFD.
// The export writes to this text and answers it, so both always agree.
std::string path_text(const std::filesystem::path& path);

}  // namespace quor
