#pragma once
// Plugin commands, named "plugin:{plugin}|{command}". They answer a plain JSON
// value (or a rejection text), unlike the application's commands.

#include "app/app_services.hpp"

#include <nlohmann/json.hpp>

#include <expected>
#include <functional>
#include <map>
#include <string>

namespace quor {

using PluginResult = std::expected<nlohmann::json, std::string>;
using PluginHandler = std::function<PluginResult(const App& app, const nlohmann::json& args)>;

class PluginRegistry {
public:
    static std::string key(std::string_view plugin, std::string_view command);

    void add(std::string_view plugin, std::string_view command, PluginHandler handler);
    const PluginHandler* find(const std::string& key) const;

private:
    std::map<std::string, PluginHandler> handlers_;
};

}  // namespace quor
