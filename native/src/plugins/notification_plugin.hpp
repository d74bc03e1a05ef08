#pragma once
#include "plugins/plugin_registry.hpp"

namespace quor {
// plugin:notification|notify and show: {options: {title, body, icon}}.
void register_notification_plugin(PluginRegistry& registry);
}  // namespace quor
