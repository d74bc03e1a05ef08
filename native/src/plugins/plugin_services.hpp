#pragma once
// What the plugins need of the program around them. The window build hands
// in the real window; quor-invoke and the tests run the same plugins headless.

#include "app/app_services.hpp"
#include "plugins/file_grants.hpp"
#include "plugins/updater_config.hpp"

#include <expected>
#include <memory>
#include <string>

namespace quor {

class WindowControl {
  public:
    virtual ~WindowControl() = default;
    // Shows window "main" and gives it the focus (a minimised window stays so).
    virtual void present_main() = 0;
    // Ends the event loop with this exit status; open stores are written on the way out.
    virtual void exit(int code) = 0;
    // Writes the stores, starts a new process of the same executable and ends this one.
    virtual std::expected<void, std::string> restart() = 0;
};

// Without a window: presenting does nothing, exit ends the process after
// writing the stores, restart is refused.
class HeadlessWindowControl final : public WindowControl {
  public:
    explicit HeadlessWindowControl(std::shared_ptr<StoreRegistry> stores)
        : stores_(std::move(stores)) {}
    void present_main() override {}
    void exit(int code) override;
    std::expected<void, std::string> restart() override;

  private:
    std::shared_ptr<StoreRegistry> stores_;
};

struct PluginServices {
    std::shared_ptr<FileGrants> files;
    std::shared_ptr<WindowControl> window;
    UpdaterConfig updater;
    // The executable an update replaces and a restart starts.
    std::filesystem::path executable;
};

// The user's scope, a headless window, the built-in update channel and the running executable.
PluginServices default_plugin_services(std::shared_ptr<StoreRegistry> stores = nullptr);

// Wraps a dialog service so that every file the user picks is granted to the
// fs plugin and every save answer counts as a file the program saved.
std::shared_ptr<DialogService> recording_dialogs(std::shared_ptr<DialogService> inner,
                                                 std::shared_ptr<FileGrants> files);

// The absolute path of the running executable, resolved once at start-up (an
// update replaces the file, so /proc/self/exe would name the old one).
std::filesystem::path running_executable();

}  // namespace quor
