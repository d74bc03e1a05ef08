#include "app/application.hpp"

#include "plugins/store_plugin.hpp"

namespace quor {

PluginRegistry build_plugin_registry() {
    PluginRegistry plugins;
    register_store_plugin(plugins);
    return plugins;
}

std::shared_ptr<const Dispatcher> make_dispatcher(std::shared_ptr<const App> app,
                                                  PluginRegistry plugins) {
    return std::make_shared<const Dispatcher>(std::move(app), build_command_table(),
                                              std::move(plugins),
                                              WindowPermissions::for_main_window());
}

}  // namespace quor
