/*
 * Builds a fresh GTK dialog for a save, open or message request, runs it and returns what the user
 * chose. The public methods hand a lambda to call_on_main, with the request copied into it, so the
 * widgets are made, run and destroyed in one place. gtk_dialog_run spins a nested main loop until
 * a response arrives, so other main-loop work can run in the middle of these methods. Only
 * GTK_RESPONSE_ACCEPT counts as a yes; cancelling or closing the window gives an empty optional or
 * false.
 */
#include "shell/gtk_dialogs.hpp"

#include "shell/main_thread.hpp"

namespace quor {

namespace fs = std::filesystem;

namespace {

void add_filter(GtkFileChooser* chooser, const std::string& name,
                const std::vector<std::string>& extensions) {
    // A filter without patterns would match no file and leave the chooser looking empty, so none
    // is added.
    if (extensions.empty()) return;
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, name.c_str());
    // Extensions are expected without their dot: "csv" gives "*.csv", but ".csv" would give
    // "*..csv".
    for (const auto& ext : extensions) gtk_file_filter_add_pattern(filter, ("*." + ext).c_str());
    // The chooser takes over the filter's floating reference, so it is not released here.
    gtk_file_chooser_add_filter(chooser, filter);
}

std::vector<fs::path> chosen_paths(GtkFileChooser* chooser) {
    std::vector<fs::path> out;
    GSList* names = gtk_file_chooser_get_filenames(chooser);
    for (GSList* item = names; item; item = item->next) {
        out.emplace_back(static_cast<char*>(item->data));
        // The caller owns both the names and the list; the path has already copied the text.
        g_free(item->data);
    }
    g_slist_free(names);
    return out;
}

}  // namespace

std::optional<fs::path> GtkDialogService::save_file(const SaveDialogRequest& request) {
    return call_on_main([this, request]() -> std::optional<fs::path> {
        GtkWidget* dialog = gtk_file_chooser_dialog_new(
            request.title.empty() ? "Guardar" : request.title.c_str(), parent_,
            GTK_FILE_CHOOSER_ACTION_SAVE, "_Cancelar", GTK_RESPONSE_CANCEL, "_Guardar",
            GTK_RESPONSE_ACCEPT, nullptr);
        auto* chooser = GTK_FILE_CHOOSER(dialog);
        // GTK asks about an existing file before the accept response comes back, so a returned
        // path may exist and the user has agreed to replace it.
        gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
        if (!request.default_folder.empty())
            gtk_file_chooser_set_current_folder(chooser, request.default_folder.c_str());
        if (!request.default_name.empty())
            gtk_file_chooser_set_current_name(chooser, request.default_name.c_str());
        add_filter(chooser, request.filter_name, request.extensions);
        std::optional<fs::path> chosen;
        if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
            // The name is null when the selection has no local path; the result then stays empty,
            // as if cancelled.
            if (char* name = gtk_file_chooser_get_filename(chooser)) {
                chosen = fs::path(name);
                g_free(name);
            }
        }
        // gtk_dialog_run leaves the dialog alive, so the choice must be read before this.
        gtk_widget_destroy(dialog);
        return chosen;
    });
}

std::optional<std::vector<fs::path>> GtkDialogService::open_files(
    const OpenDialogRequest& request) {
    return call_on_main([this, request]() -> std::optional<std::vector<fs::path>> {
        GtkWidget* dialog = gtk_file_chooser_dialog_new(
            request.title.empty() ? "Abrir" : request.title.c_str(), parent_,
            request.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                              : GTK_FILE_CHOOSER_ACTION_OPEN,
            "_Cancelar", GTK_RESPONSE_CANCEL, "_Abrir", GTK_RESPONSE_ACCEPT, nullptr);
        auto* chooser = GTK_FILE_CHOOSER(dialog);
        gtk_file_chooser_set_select_multiple(chooser, request.multiple);
        std::error_code ec;
        if (!request.default_path.empty()) {
            // A folder is opened as the starting place, while any other path is preselected as a
            // file. With the error_code overload, a path that can't be examined counts as not a
            // folder instead of throwing.
            if (fs::is_directory(request.default_path, ec))
                gtk_file_chooser_set_current_folder(chooser, request.default_path.c_str());
            else
                gtk_file_chooser_set_filename(chooser, request.default_path.c_str());
        }
        for (const auto& filter : request.filters)
            add_filter(chooser, filter.name, filter.extensions);
        std::optional<std::vector<fs::path>> chosen;
        // Cancelling leaves the optional empty, which callers can tell apart from an accepted
        // list.
        if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT)
            chosen = chosen_paths(chooser);
        gtk_widget_destroy(dialog);
        return chosen;
    });
}

bool GtkDialogService::show_message(const MessageDialogRequest& request) {
    return call_on_main([this, request]() -> bool {
        // Error and warning kinds win over the buttons: an error with YesNo still shows the error
        // icon. For other kinds, a lone Ok makes it information and a real choice makes it a
        // question.
        GtkMessageType type = request.kind == MessageKind::Error      ? GTK_MESSAGE_ERROR
                              : request.kind == MessageKind::Warning  ? GTK_MESSAGE_WARNING
                              : request.buttons == MessageButtons::Ok ? GTK_MESSAGE_INFO
                                                                      : GTK_MESSAGE_QUESTION;
        // The text is shown as plain text, never as markup.
        GtkWidget* dialog = gtk_message_dialog_new(parent_, GTK_DIALOG_MODAL, type,
                                                   GTK_BUTTONS_NONE, "%s", request.message.c_str());
        if (!request.title.empty()) gtk_window_set_title(GTK_WINDOW(dialog), request.title.c_str());
        switch (request.buttons) {
            case MessageButtons::Ok:
                gtk_dialog_add_button(GTK_DIALOG(dialog), "_Aceptar", GTK_RESPONSE_ACCEPT);
                break;
            case MessageButtons::OkCancel:
                gtk_dialog_add_buttons(GTK_DIALOG(dialog), "_Cancelar", GTK_RESPONSE_REJECT,
                                       "_Aceptar", GTK_RESPONSE_ACCEPT, nullptr);
                break;
            case MessageButtons::YesNo:
                gtk_dialog_add_buttons(GTK_DIALOG(dialog), "_No", GTK_RESPONSE_REJECT, "_Sí",
                                       GTK_RESPONSE_ACCEPT, nullptr);
                break;
        }
        // Pressing Enter therefore answers yes, also in the OkCancel and YesNo forms.
        gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
        // Closing the window yields a delete-event response, which counts as a refusal even when
        // Ok is the only button.
        bool accepted = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT;
        gtk_widget_destroy(dialog);
        return accepted;
    });
}

}  // namespace quor
