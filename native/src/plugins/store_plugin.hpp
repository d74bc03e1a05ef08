#pragma once
#include "plugins/plugin_registry.hpp"

namespace quor {
// plugin:store|load, get, set, has, delete, keys, entries, clear, save.
void register_store_plugin(PluginRegistry& registry);
}  // namespace quor
