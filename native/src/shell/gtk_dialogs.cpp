#include "shell/gtk_dialogs.hpp"

#include "shell/main_thread.hpp"

namespace quor {

std::optional<std::filesystem::path> GtkDialogService::save_file(const SaveDialogRequest& request) {
    return call_on_main([this, request]() -> std::optional<std::filesystem::path> {
        GtkWidget* dialog = gtk_file_chooser_dialog_new(
            request.title.empty() ? "Guardar" : request.title.c_str(), parent_,
            GTK_FILE_CHOOSER_ACTION_SAVE, "_Cancelar", GTK_RESPONSE_CANCEL, "_Guardar",
            GTK_RESPONSE_ACCEPT, nullptr);
        auto* chooser = GTK_FILE_CHOOSER(dialog);
        gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
        if (!request.default_name.empty())
            gtk_file_chooser_set_current_name(chooser, request.default_name.c_str());
        if (!request.extensions.empty()) {
            GtkFileFilter* filter = gtk_file_filter_new();
            gtk_file_filter_set_name(filter, request.filter_name.c_str());
            for (const auto& ext : request.extensions)
                gtk_file_filter_add_pattern(filter, ("*." + ext).c_str());
            gtk_file_chooser_add_filter(chooser, filter);
        }
        std::optional<std::filesystem::path> chosen;
        if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
            if (char* name = gtk_file_chooser_get_filename(chooser)) {
                chosen = std::filesystem::path(name);
                g_free(name);
            }
        }
        gtk_widget_destroy(dialog);
        return chosen;
    });
}

}  // namespace quor
