#pragma once
#include "plugins/plugin_registry.hpp"
#include "plugins/updater_config.hpp"

#include <filesystem>

namespace quor {
// plugin:updater|check answers {version, currentVersion, date, body} or null
// and remembers the release; plugin:updater|download_and_install installs
// that release, sending "updater-download-progress" events on the way.
void register_updater_plugin(PluginRegistry& registry, UpdaterConfig config,
                             std::filesystem::path executable);

inline constexpr const char* update_progress_event = "updater-download-progress";
}  // namespace quor
