#include "shell/file_drop_target.hpp"

#include "plugins/file_drop.hpp"

#include <string>
#include <vector>

namespace quor {

namespace {

struct DropTarget {
    std::shared_ptr<FileGrants> files;
    EventSink* events;
    // The local files of the drag now over the view, learnt from the data
    // the web view asks for while the drag moves.
    GdkDragContext* drag = nullptr;
    std::vector<std::filesystem::path> paths;
};

std::vector<std::string> uris_of(GtkSelectionData* data) {
    std::vector<std::string> uris;
    gchar** list = gtk_selection_data_get_uris(data);
    for (gchar** uri = list; uri && *uri; ++uri) uris.emplace_back(*uri);
    g_strfreev(list);
    return uris;
}

// Runs before the web view's own handler (the signal runs its class handler last).
void on_data_received(GtkWidget*, GdkDragContext* drag, gint, gint, GtkSelectionData* data, guint,
                      guint, gpointer user) {
    auto* target = static_cast<DropTarget*>(user);
    auto paths = local_paths_of_uris(uris_of(data));
    if (paths.empty()) return;
    target->drag = drag;
    target->paths = std::move(paths);
}

// Answering TRUE ends the emission: the web view never sees a drop of files.
gboolean on_drop(GtkWidget*, GdkDragContext* drag, gint x, gint y, guint time, gpointer user) {
    auto* target = static_cast<DropTarget*>(user);
    if (target->drag != drag || target->paths.empty()) return FALSE;
    deliver_file_drop(*target->files, *target->events, target->paths, x, y);
    target->drag = nullptr;
    target->paths.clear();
    gtk_drag_finish(drag, TRUE, FALSE, time);
    return TRUE;
}

}  // namespace

void accept_file_drops(WebKitWebView* view, std::shared_ptr<FileGrants> files, EventSink& events) {
    auto* target = new DropTarget{std::move(files), &events, nullptr, {}};
    g_object_set_data_full(G_OBJECT(view), "quor-drop-target", target,
                           [](gpointer data) { delete static_cast<DropTarget*>(data); });
    g_signal_connect(view, "drag-data-received", G_CALLBACK(on_data_received), target);
    g_signal_connect(view, "drag-drop", G_CALLBACK(on_drop), target);
}

}  // namespace quor
