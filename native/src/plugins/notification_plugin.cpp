/*
 * Decodes the page's notification arguments and passes them to the desktop notification call;
 * notify and show are two names for one handler.
 */
#include "plugins/notification_plugin.hpp"

#include "app/json_decode.hpp"
#include "plugins/desktop_notification.hpp"

namespace quor {

using nlohmann::json;

namespace {

PluginResult notify(const App&, const json& args) {
    // Without an "options" key the arguments themselves are read as the options.
    const json& options = args.is_object() && args.contains("options") ? args["options"] : args;
    QUOR_TRY(auto title, decode::field(options, "title", decode::text));
    QUOR_TRY(auto body, decode::optional_field(options, "body", decode::text));
    QUOR_TRY(auto icon, decode::optional_field(options, "icon", decode::text));
    // The result is dropped on purpose: the page gets null whether or not a service took the
    // notification. Only bad arguments produce an error.
    show_desktop_notification({title, body.value_or(""), icon.value_or("")});
    return json();
}

}  // namespace

void register_notification_plugin(PluginRegistry& registry) {
    registry.add("notification", "notify", notify);
    registry.add("notification", "show", notify);
}

}  // namespace quor
