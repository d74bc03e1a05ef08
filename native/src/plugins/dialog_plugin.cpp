/*
 * Answers the page's dialog commands by decoding the JSON arguments into a request, passing it to
 * the application's dialog service and turning the answer back into JSON. Decoding comes first, so
 * a wrongly typed argument returns an error before a dialog appears. A cancelled file dialog
 * yields null rather than an error. The three message commands share one handler factory and
 * differ only in their buttons.
 */
#include "plugins/dialog_plugin.hpp"

#include "app/json_decode.hpp"

namespace quor {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// An absent list becomes an empty one, but each filter that is given must have both a name and a
// list of extensions, or the whole command fails.
decode::Result<std::vector<FileFilter>> filters(const json& options) {
    QUOR_TRY(auto list, decode::optional_field(options, "filters", [](const json& items) {
                 return decode::list(items, [](const json& item) -> decode::Result<FileFilter> {
                     QUOR_TRY(auto name, decode::field(item, "name", decode::text));
                     QUOR_TRY(auto extensions, decode::field(item, "extensions", [](const json& v) {
                                  return decode::list(v, decode::text);
                              }));
                     return FileFilter{std::move(name), std::move(extensions)};
                 });
             }));
    return list.value_or(std::vector<FileFilter>{});
}

// The page passes its choices under "options"; an absent object means defaults.
const json& options_of(const json& args) {
    // Static because a reference to it is returned; otherwise the result refers into args and
    // lives only as long as args does.
    static const json empty = json::object();
    auto it = args.is_object() ? args.find("options") : args.end();
    return it != args.end() && it->is_object() ? *it : empty;
}

decode::Result<std::string> optional_text(const json& object, std::string_view key) {
    QUOR_TRY(auto value, decode::optional_field(object, key, decode::text));
    return value.value_or("");
}

PluginResult save(const App& app, const json& args) {
    const json& options = options_of(args);
    QUOR_TRY(auto title, optional_text(options, "title"));
    QUOR_TRY(auto default_path, optional_text(options, "defaultPath"));
    QUOR_TRY(auto all_filters, filters(options));
    SaveDialogRequest request{title, "", {}, "", {}};
    if (!all_filters.empty()) {
        // A save dialog offers one kind of file.
        request.filter_name = all_filters.front().name;
        request.extensions = all_filters.front().extensions;
    }
    // The suggestion splits three ways. An existing absolute folder only sets where the dialog
    // opens; "/tmp/out/report.xlsx" gives folder "/tmp/out" and name "report.xlsx"; a relative
    // "out/report.xlsx" keeps just the name, because its folder has no known base.
    fs::path suggested(default_path);
    // With an error code, is_directory returns false instead of throwing, so an unreadable path
    // falls through to the name branch.
    std::error_code ec;
    if (suggested.is_absolute() && fs::is_directory(suggested, ec)) {
        request.default_folder = suggested;
    } else {
        request.default_name = suggested.filename().string();
        if (suggested.has_parent_path() && suggested.is_absolute())
            request.default_folder = suggested.parent_path();
    }
    auto chosen = app.dialogs().save_file(request);
    if (!chosen) return json();
    return json(chosen->string());
}

// The shape of the answer follows the request, not the number of files picked: with multiple set,
// one file still comes back as an array of one, and without it as a plain string.
PluginResult open(const App& app, const json& args) {
    const json& options = options_of(args);
    OpenDialogRequest request;
    QUOR_TRY(request.title, optional_text(options, "title"));
    QUOR_TRY(auto default_path, optional_text(options, "defaultPath"));
    request.default_path = default_path;
    QUOR_TRY(auto multiple, decode::optional_field(options, "multiple", decode::boolean));
    QUOR_TRY(auto directory, decode::optional_field(options, "directory", decode::boolean));
    QUOR_TRY(request.filters, filters(options));
    request.multiple = multiple.value_or(false);
    request.directory = directory.value_or(false);
    auto chosen = app.dialogs().open_files(request);
    if (!chosen || chosen->empty()) return json();
    if (!request.multiple) return json(chosen->front().string());
    json paths = json::array();
    for (const auto& path : *chosen) paths.push_back(path.string());
    return paths;
}

// An absent kind means info, while an unknown one is refused with the list of accepted words, so a
// misspelt kind does not pass as info.
decode::Result<MessageKind> message_kind(const json& args) {
    QUOR_TRY(auto kind, decode::optional_argument(args, "kind", decode::text));
    if (!kind || *kind == "info") return MessageKind::Info;
    if (*kind == "warning") return MessageKind::Warning;
    if (*kind == "error") return MessageKind::Error;
    return std::unexpected(decode::invalid_value(json(*kind), "one of `info`, `warning`, `error`"));
}

// Builds the handler for one set of buttons, captured by value because the handler outlives this
// call. Unlike the file dialogs, it reads message, title and kind from the top level of the
// arguments, not from "options".
PluginHandler message_dialog(MessageButtons buttons) {
    return [buttons](const App& app, const json& args) -> PluginResult {
        MessageDialogRequest request;
        QUOR_TRY(request.message, decode::argument(args, "message", decode::text));
        QUOR_TRY(request.title, optional_text(args, "title"));
        QUOR_TRY(request.kind, message_kind(args));
        request.buttons = buttons;
        bool accepted = app.dialogs().show_message(request);
        // With a single button there is no choice to report, so the page gets null; ask and
        // confirm return the boolean from the dialog service.
        if (buttons == MessageButtons::Ok) return json();
        return json(accepted);
    };
}

}  // namespace

void register_dialog_plugin(PluginRegistry& registry) {
    registry.add("dialog", "save", save);
    registry.add("dialog", "open", open);
    registry.add("dialog", "message", message_dialog(MessageButtons::Ok));
    registry.add("dialog", "ask", message_dialog(MessageButtons::YesNo));
    registry.add("dialog", "confirm", message_dialog(MessageButtons::OkCancel));
}

}  // namespace quor
