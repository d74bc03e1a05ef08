#pragma once
// Files dropped onto the window. Each dropped path is granted for reading
// (the page reads the bytes through the fs plugin: `read_file`), never for
// writing, and the page gets the event "file-drop" with
// {paths: [absolute paths], position: {x, y}} (window coordinates).

#include "app/app_services.hpp"
#include "plugins/file_grants.hpp"
#include "plugins/plugin_registry.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quor {

inline constexpr const char* file_drop_event = "file-drop";

// The local files among the URIs of a drop (text/uri-list): file: URIs of
// this machine, decoded. Links to anything else (a web address dragged from
// a browser, a file on another host) are left out.
std::vector<std::filesystem::path> local_paths_of_uris(const std::vector<std::string>& uris);

// Grants the paths for reading and tells the page. Nothing is emitted for an
// empty list.
void deliver_file_drop(FileGrants& files, EventSink& events,
                       const std::vector<std::filesystem::path>& paths, int x, int y);

// End-to-end tests cannot drag from another program under Xvfb: with
// `--automation` only, `plugin:automation|drop_files {paths, x, y}` delivers
// a drop exactly as the window does. Registers it and grants it.
inline constexpr const char* automation_drop_command = "plugin:automation|drop_files";
void add_automation_drop(PluginRegistry& registry, WindowPermissions& permissions,
                         std::shared_ptr<FileGrants> files);

}  // namespace quor
