#pragma once
#include "plugins/plugin_registry.hpp"
#include "plugins/plugin_services.hpp"

namespace quor {
// plugin:process|exit {code} and restart; plugin:app|name, version and framework_version.
void register_process_plugin(PluginRegistry& registry, std::shared_ptr<WindowControl> window);
void register_app_plugin(PluginRegistry& registry);
}  // namespace quor
