#pragma once
#include "plugins/file_grants.hpp"
#include "plugins/plugin_registry.hpp"

#include <memory>

namespace quor {
// plugin:shell|open: http, https, mailto and tel URLs, and files the program
// itself saved (as a path or a file: URL), with the system's default program.
void register_shell_plugin(PluginRegistry& registry, std::shared_ptr<const FileGrants> files);
}  // namespace quor
