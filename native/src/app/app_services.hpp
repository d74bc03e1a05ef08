#pragma once
// What a command may use of the running application: the settings stores the
// page opened, the one shared HTTP client, events to the page and the save
// dialog. The window build and the command-line driver each provide their own
// event sink and dialogs.

#include "http/http_client.hpp"
#include "plugins/store.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quor {

class EventSink {
public:
    virtual ~EventSink() = default;
    // payload_json is JSON text. Failures are reported as "Failed to emit {}: {}".
    virtual void emit(const std::string& event, const std::string& payload_json) = 0;
};

struct SaveDialogRequest {
    std::string title;
    std::string filter_name;              // e.g. "CSV"
    std::vector<std::string> extensions;  // e.g. {"csv"}
    std::string default_name;             // may be empty
    std::filesystem::path default_folder; // may be empty
};

struct FileFilter {
    std::string name;
    std::vector<std::string> extensions;
};

struct OpenDialogRequest {
    std::string title;
    std::vector<FileFilter> filters;
    bool multiple = false;
    bool directory = false;
    std::filesystem::path default_path;  // a folder or a file in one; may be empty
};

enum class MessageKind { Info, Warning, Error };
enum class MessageButtons { Ok, OkCancel, YesNo };

struct MessageDialogRequest {
    std::string message;
    std::string title;
    MessageKind kind = MessageKind::Info;
    MessageButtons buttons = MessageButtons::Ok;
};

class DialogService {
public:
    virtual ~DialogService() = default;
    // Blocks the calling worker until the user answers; nullopt when cancelled.
    // Must not be called from the main thread of the window build.
    virtual std::optional<std::filesystem::path> save_file(const SaveDialogRequest& request) = 0;
    // The chosen files or folders; nullopt when cancelled. Same threading rule.
    virtual std::optional<std::vector<std::filesystem::path>> open_files(const OpenDialogRequest&) {
        return std::nullopt;
    }
    // True when the user accepted (Ok or Yes); false when refused or closed.
    virtual bool show_message(const MessageDialogRequest&) { return false; }
};

class App {
public:
    App(std::shared_ptr<StoreRegistry> stores, SharedHttpClient http,
        std::shared_ptr<EventSink> events, std::shared_ptr<DialogService> dialogs)
        : stores_(std::move(stores)),
          http_(std::move(http)),
          events_(std::move(events)),
          dialogs_(std::move(dialogs)) {}

    StoreRegistry& stores() const { return *stores_; }
    const SharedHttpClient& http() const { return http_; }
    EventSink& events() const { return *events_; }
    DialogService& dialogs() const { return *dialogs_; }

private:
    std::shared_ptr<StoreRegistry> stores_;
    SharedHttpClient http_;
    std::shared_ptr<EventSink> events_;
    std::shared_ptr<DialogService> dialogs_;
};

}  // namespace quor
