#include "shell/window_control.hpp"

#include "shell/main_thread.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>

extern char** environ;

namespace quor {

GtkWindowControl::GtkWindowControl(std::shared_ptr<StoreRegistry> stores,
                                   std::filesystem::path executable,
                                   std::vector<std::string> restart_arguments)
    : stores_(std::move(stores)),
      executable_(std::move(executable)),
      restart_arguments_(std::move(restart_arguments)) {}

void GtkWindowControl::present_main() {
    post_to_main([this] {
        if (!window_) return;
        gtk_widget_show(GTK_WIDGET(window_));
        // A minimised window stays minimised; any other comes to the front with the focus.
        GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window_));
        bool minimised = surface && (gdk_window_get_state(surface) & GDK_WINDOW_STATE_ICONIFIED);
        if (!minimised) gtk_window_present(window_);
    });
}

void GtkWindowControl::exit(int code) {
    exit_code_ = code;
    // The loop's end writes the stores (see run).
    post_to_main([] { gtk_main_quit(); });
}

std::expected<void, std::string> GtkWindowControl::restart() {
    if (executable_.empty())
        return std::unexpected(std::string("the running executable is unknown"));
    post_to_main([this] {
        // What the page set must be on disk before the new process reads it.
        stores_->save_all();
        if (before_restart_) before_restart_();
        std::vector<char*> argv;
        for (auto& argument : restart_arguments_) argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        int rc = posix_spawn(&child, executable_.c_str(), nullptr, nullptr, argv.data(), environ);
        if (rc != 0)
            std::fprintf(stderr, "cannot restart %s: %s\n", executable_.c_str(), std::strerror(rc));
        gtk_main_quit();
    });
    return {};
}

}  // namespace quor
