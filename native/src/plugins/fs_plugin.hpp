#pragma once
#include "plugins/file_grants.hpp"
#include "plugins/plugin_registry.hpp"

#include <memory>

namespace quor {
// plugin:fs|read_file, write_file and exists: the file commands the page uses.
// Bytes travel as standard Base64 text. Every path must lie in the scope.
void register_fs_plugin(PluginRegistry& registry, std::shared_ptr<FileGrants> files);
}  // namespace quor
