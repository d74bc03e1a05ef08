#include "app/dispatcher.hpp"

#include "app/json_decode.hpp"
#include "app/worker_pool.hpp"

#include <fmt/format.h>

#include <exception>

namespace quor {

namespace {

// A stray exception must not cross the task boundary: it becomes an error
// envelope (or, for plugins, a rejection) like any other failure.
template <class Fn>
auto guarded(Fn&& fn) -> decltype(fn()) {
    try {
        return fn();
    } catch (const std::exception& e) {
        return std::unexpected(fmt::format("internal error: {}", e.what()));
    } catch (...) {
        return std::unexpected(std::string("internal error"));
    }
}

BridgeOutcome run_command(const CommandEntry& entry, const App& app, const nlohmann::json& args) {
    CommandOutcome outcome;
    try {
        outcome = entry.body(app, args);
    } catch (const std::exception& e) {
        outcome = CommandResponse::failure(fmt::format("internal error: {}", e.what()));
    } catch (...) {
        outcome = CommandResponse::failure("internal error");
    }
    if (!outcome) return std::unexpected(std::move(outcome).error());
    // The envelope made around the answer where it lies (a whole table need not be copied).
    return std::move(*outcome).take_json_text();
}

BridgeOutcome run_plugin(const PluginEntry& entry, const App& app, const nlohmann::json& args) {
    PluginResult result = guarded([&] { return entry.handler(app, args); });
    if (!result) return std::unexpected(std::move(result).error());
    return dump_compact(*result);
}

}  // namespace

void spawn_task(std::function<void()> work) { WorkerPool::shared().run(std::move(work)); }

Dispatcher::Dispatcher(std::shared_ptr<const App> app, CommandTable commands,
                       PluginRegistry plugins, WindowPermissions permissions)
    : app_(std::move(app)),
      commands_(std::make_shared<const CommandTable>(std::move(commands))),
      plugins_(std::make_shared<const PluginRegistry>(std::move(plugins))),
      permissions_(std::move(permissions)) {}

void Dispatcher::dispatch_command(const std::string& name, nlohmann::json args,
                                  BridgeReply reply) const {
    if (name.starts_with("plugin:")) {
        dispatch_plugin(name, std::move(args), std::move(reply));
        return;
    }
    const CommandEntry* entry = commands_->find(name);
    if (!entry) {
        reply(std::unexpected(fmt::format("Command {} not found", decode::excerpt(name))));
        return;
    }
    if (entry->kind == CommandKind::MainThread) {
        reply(run_command(*entry, *app_, args));
        return;
    }
    // The table and the app outlive every task: they are shared with it.
    spawn_task([commands = commands_, app = app_, entry, args = std::move(args),
                reply = std::move(reply)]() mutable { reply(run_command(*entry, *app, args)); });
}

void Dispatcher::dispatch_plugin(const std::string& name, nlohmann::json args,
                                 BridgeReply reply) const {
    if (!permissions_.allows(name)) {
        reply(std::unexpected(acl_refusal(name)));
        return;
    }
    const PluginEntry* entry = plugins_->find(name);
    if (!entry) {
        // Granted to the window but used by no page: a clear answer, not a stub.
        reply(std::unexpected(
            fmt::format("Command {} is not available in this program", decode::excerpt(name))));
        return;
    }
    if (entry->kind == PluginKind::Inline) {
        // A hand-off to a worker and back costs more than the read itself.
        reply(run_plugin(*entry, *app_, args));
        return;
    }
    spawn_task([plugins = plugins_, app = app_, entry, args = std::move(args),
                reply = std::move(reply)]() mutable { reply(run_plugin(*entry, *app, args)); });
}

}  // namespace quor
