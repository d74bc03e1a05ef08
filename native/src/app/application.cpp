#include "app/application.hpp"

#include "plugins/dialog_plugin.hpp"
#include "plugins/fs_plugin.hpp"
#include "plugins/notification_plugin.hpp"
#include "plugins/process_plugin.hpp"
#include "plugins/shell_plugin.hpp"
#include "plugins/store_plugin.hpp"
#include "plugins/updater_plugin.hpp"

namespace quor {

PluginRegistry build_plugin_registry(const PluginServices& services) {
    PluginRegistry plugins;
    // Deep links first: the page reaches them only as events (handle_deep_link),
    // so the plugin has no commands of its own to offer.
    register_fs_plugin(plugins, services.files);
    register_dialog_plugin(plugins);
    // The setup hook, the shared HTTP client and the dispatcher come here in
    // the start-up order; they are not plugin commands.
    register_store_plugin(plugins);
    register_shell_plugin(plugins, services.files);
    register_notification_plugin(plugins);
    register_updater_plugin(plugins, services.updater, services.executable);
    register_process_plugin(plugins, services.window);
    register_app_plugin(plugins);
    return plugins;
}

PluginRegistry build_plugin_registry() {
    return build_plugin_registry(default_plugin_services());
}

std::shared_ptr<const Dispatcher> make_dispatcher(std::shared_ptr<const App> app,
                                                  PluginRegistry plugins,
                                                  WindowPermissions permissions) {
    return std::make_shared<const Dispatcher>(std::move(app), build_command_table(),
                                              std::move(plugins), std::move(permissions));
}

}  // namespace quor
