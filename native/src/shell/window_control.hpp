#pragma once
// The window build's answers to the process plugin and to deep links:
// bringing window "main" forward, ending the loop with an exit status, and
// restarting as a new process of the same executable.

#include "plugins/plugin_services.hpp"

#include <gtk/gtk.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace quor {

class GtkWindowControl final : public WindowControl {
  public:
    // restart_arguments: argv for the new process (argv[0] first).
    GtkWindowControl(std::shared_ptr<StoreRegistry> stores, std::filesystem::path executable,
                     std::vector<std::string> restart_arguments);

    void attach(GtkWindow* window) { window_ = window; }
    // Runs on the main thread just before the new process starts (the bus name is given up there).
    void before_restart(std::function<void()> step) { before_restart_ = std::move(step); }

    void present_main() override;
    void exit(int code) override;
    std::expected<void, std::string> restart() override;

    int exit_code() const { return exit_code_; }

  private:
    std::shared_ptr<StoreRegistry> stores_;
    std::filesystem::path executable_;
    std::vector<std::string> restart_arguments_;
    std::function<void()> before_restart_;
    GtkWindow* window_ = nullptr;
    std::atomic<int> exit_code_{0};
};

}  // namespace quor
