#pragma once
#include "plugins/plugin_registry.hpp"

namespace quor {
// plugin:dialog|save, open, message, ask and confirm. Each shows a native
// dialog through the application's dialog service and waits for the answer on
// its own worker, so other commands keep running meanwhile.
void register_dialog_plugin(PluginRegistry& registry);
}  // namespace quor
