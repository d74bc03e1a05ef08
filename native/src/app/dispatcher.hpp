#pragma once
// Routes every bridge call: the application's commands through the command
// table, plugin commands through the window's permission set. Each call ends in
// exactly one reply: the resolved JSON text or the rejection text.

#include "app/command_table.hpp"
#include "context/window_permissions.hpp"
#include "plugins/plugin_registry.hpp"

#include <expected>
#include <functional>
#include <memory>
#include <string>

namespace quor {

// Resolved value as JSON text, or the rejection text.
using BridgeOutcome = std::expected<std::string, std::string>;
// May be called from any thread; the window build posts it back to the main loop.
using BridgeReply = std::function<void(BridgeOutcome)>;

class Dispatcher {
public:
    Dispatcher(std::shared_ptr<const App> app, CommandTable commands, PluginRegistry plugins,
               WindowPermissions permissions);

    // Called on the thread that received the call. Asynchronous work goes to
    // an idle worker of the pool, or a new one when all are busy
    // (app/worker_pool.hpp), so that a long print or export never holds up
    // another command.
    void dispatch_command(const std::string& name, nlohmann::json args, BridgeReply reply) const;

    const App& app() const { return *app_; }

private:
    void dispatch_plugin(const std::string& name, nlohmann::json args, BridgeReply reply) const;

    std::shared_ptr<const App> app_;
    std::shared_ptr<const CommandTable> commands_;
    std::shared_ptr<const PluginRegistry> plugins_;
    WindowPermissions permissions_;
};

// Runs the work on a worker of the shared pool, never behind another call.
void spawn_task(std::function<void()> work);

}  // namespace quor
