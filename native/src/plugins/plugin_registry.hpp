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

enum class PluginKind {
    Worker,  // runs on a worker thread, so that it may wait
    Inline,  // a cheap read that never waits: answered on the thread that received the call
};

struct PluginEntry {
    PluginKind kind;
    PluginHandler handler;
};

class PluginRegistry {
public:
    static std::string key(std::string_view plugin, std::string_view command);

    void add(std::string_view plugin, std::string_view command, PluginHandler handler,
             PluginKind kind = PluginKind::Worker);
    const PluginEntry* find(const std::string& key) const;

private:
    std::map<std::string, PluginEntry> handlers_;
};

}  // namespace quor
