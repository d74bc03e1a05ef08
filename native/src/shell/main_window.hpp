#pragma once
// The one window, "main": a GTK window holding the web view that shows the
// embedded page.

#include "app/dispatcher.hpp"
#include "plugins/file_grants.hpp"
#include "shell/bridge.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>

namespace quor {

struct MainWindowOptions {
    // Lets WebKitWebDriver drive the window (end-to-end tests).
    bool automation = false;
    // Files dropped onto the window are granted here for reading.
    std::shared_ptr<FileGrants> files;
};

class MainWindow {
public:
    MainWindow(std::shared_ptr<const Dispatcher> dispatcher, WebViewEventSink& events,
               MainWindowOptions options);

    GtkWindow* window() const { return window_; }
    WebKitWebView* view() const { return view_; }
    // Shows the window and gives it the focus (a deep link brings it forward).
    void present();

private:
    GtkWindow* window_ = nullptr;
    WebKitWebView* view_ = nullptr;
};

}  // namespace quor
