/*
 * Maps command keys of the form "plugin:fs|exists" to their handlers; find expects the full key,
 * as key builds it.
 */
#include "plugins/plugin_registry.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace quor {

std::string PluginRegistry::key(std::string_view plugin, std::string_view command) {
    return fmt::format("plugin:{}|{}", plugin, command);
}

void PluginRegistry::add(std::string_view plugin, std::string_view command, PluginHandler handler,
                         PluginKind kind) {
    // emplace leaves an existing entry untouched, so a duplicate throws and the first handler
    // stays.
    if (!handlers_.emplace(key(plugin, command), PluginEntry{kind, std::move(handler)}).second)
        throw std::logic_error("plugin command registered twice");
}

const PluginEntry* PluginRegistry::find(const std::string& name) const {
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : &it->second;
}

}  // namespace quor
