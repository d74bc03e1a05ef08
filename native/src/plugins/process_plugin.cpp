/*
 * Registers the commands that end or restart the program and those that report its name and
 * version. The process commands act through the WindowControl they captured, so the same handlers
 * serve with and without a window, and they share its ownership for as long as the registry keeps
 * them.
 */
#include "plugins/process_plugin.hpp"

#include "app/json_decode.hpp"
#include "context/app_config.hpp"

namespace quor {

using nlohmann::json;

void register_process_plugin(PluginRegistry& registry, std::shared_ptr<WindowControl> window) {
    registry.add("process", "exit", [window](const App&, const json& args) -> PluginResult {
        QUOR_TRY(auto code, decode::optional_argument(args, "code", decode::i32));
        // A missing code counts as 0. The headless control ends the process inside this call, so
        // the null answer is reached only with a control whose exit returns.
        window->exit(code.value_or(0));
        return json();
    });
    registry.add("process", "restart", [window](const App&, const json&) -> PluginResult {
        auto restarted = window->restart();
        if (!restarted) return std::unexpected(restarted.error());
        return json();
    });
}

void register_app_plugin(PluginRegistry& registry) {
    // Constant reads: answered where the call arrives.
    registry.add("app", "name", [](const App&, const json&) -> PluginResult {
        return json(std::string(app_config::product_name));
    }, PluginKind::Inline);
    registry.add("app", "version", [](const App&, const json&) -> PluginResult {
        return json(std::string(app_config::version));
    }, PluginKind::Inline);
    // The version of our own web-view layer, which moves with the program.
    registry.add("app", "framework_version", [](const App&, const json&) -> PluginResult {
        return json(std::string(app_config::version));
    }, PluginKind::Inline);
}

}  // namespace quor
