#pragma once
#include "app/app_services.hpp"

#include <gtk/gtk.h>

namespace quor {

// Native GTK dialogs, shown on the main thread; a worker asking for one waits
// for the answer while every other command keeps running.
class GtkDialogService final : public DialogService {
  public:
    void set_parent(GtkWindow* parent) { parent_ = parent; }
    std::optional<std::filesystem::path> save_file(const SaveDialogRequest& request) override;
    std::optional<std::vector<std::filesystem::path>> open_files(
        const OpenDialogRequest& request) override;
    bool show_message(const MessageDialogRequest& request) override;

  private:
    GtkWindow* parent_ = nullptr;
};

}  // namespace quor
