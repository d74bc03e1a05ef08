/*
 * Supplies the services the plugins use when there is no window, and ties file dialogs to file
 * grants. default_plugin_services bundles fresh FileGrants, a headless window control over the
 * given stores, the built-in update settings and the path of the executable. recording_dialogs
 * wraps another dialog service and reports the picked paths to a FileGrants object, which has to
 * be the one the plugins hold if they are to see those picks.
 */
#include "plugins/plugin_services.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace quor {

namespace fs = std::filesystem;

#ifndef QUOR_UPDATE_ENDPOINT
#define QUOR_UPDATE_ENDPOINT ""
#endif
#ifndef QUOR_UPDATE_PUBKEY
#define QUOR_UPDATE_PUBKEY ""
#endif

UpdaterConfig UpdaterConfig::built_in() {
    return UpdaterConfig{QUOR_UPDATE_ENDPOINT, QUOR_UPDATE_PUBKEY};
}

// _Exit runs no destructors or atexit handlers and need not flush streams, so the stores and both
// output streams are written by hand first. Without stores there is nothing to save and the
// process simply ends.
void HeadlessWindowControl::exit(int code) {
    if (stores_) stores_->save_all();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

std::expected<void, std::string> HeadlessWindowControl::restart() {
    return std::unexpected(std::string("restart needs the window"));
}

fs::path running_executable() {
    // The static is filled on the first call and kept, so that call must come before an update
    // replaces the file. A failed lookup is kept too, as an empty path, which download_and_install
    // refuses.
    static const fs::path path = [] {
        std::error_code ec;
        fs::path resolved = fs::read_symlink("/proc/self/exe", ec);
        return ec ? fs::path() : resolved;
    }();
    return path;
}

PluginServices default_plugin_services(std::shared_ptr<StoreRegistry> stores) {
    return PluginServices{std::make_shared<FileGrants>(FsScope::for_user()),
                          std::make_shared<HeadlessWindowControl>(std::move(stores)),
                          UpdaterConfig::built_in(), running_executable()};
}

namespace {

class RecordingDialogs final : public DialogService {
  public:
    RecordingDialogs(std::shared_ptr<DialogService> inner, std::shared_ptr<FileGrants> files)
        : inner_(std::move(inner)), files_(std::move(files)) {}

    std::optional<fs::path> save_file(const SaveDialogRequest& request) override {
        auto chosen = inner_->save_file(request);
        // A dialog that yields no path records nothing. Otherwise the path is recorded before the
        // caller receives it.
        if (chosen) files_->chosen_for_saving(*chosen);
        return chosen;
    }
    std::optional<std::vector<fs::path>> open_files(const OpenDialogRequest& request) override {
        auto chosen = inner_->open_files(request);
        // A chosen folder opens only itself, not what lies below it.
        if (chosen)
            for (const auto& path : *chosen) files_->chosen(path);
        return chosen;
    }
    bool show_message(const MessageDialogRequest& request) override {
        return inner_->show_message(request);
    }

  private:
    std::shared_ptr<DialogService> inner_;
    std::shared_ptr<FileGrants> files_;
};

}  // namespace

std::shared_ptr<DialogService> recording_dialogs(std::shared_ptr<DialogService> inner,
                                                 std::shared_ptr<FileGrants> files) {
    return std::make_shared<RecordingDialogs>(std::move(inner), std::move(files));
}

}  // namespace quor
