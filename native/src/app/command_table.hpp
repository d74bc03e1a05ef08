#pragma once
// The application's commands by name. Each subsystem adds its own commands
// through a register_*_commands function called from build_command_table().

#include "app/app_services.hpp"
#include "app/command_response.hpp"

#include <nlohmann/json.hpp>

#include <expected>
#include <functional>
#include <map>
#include <string>

namespace quor {

enum class CommandKind {
    Async,       // runs on a worker of the shared pool (app/worker_pool.hpp)
    MainThread,  // runs to the end on the thread that received the call
};

// A body reads its own arguments (CommandArgs) and answers the envelope, or
// the bridge's rejection text when an argument cannot be read.
using CommandOutcome = std::expected<CommandResponse, std::string>;
using CommandBody = std::function<CommandOutcome(const App& app, const nlohmann::json& args)>;

struct CommandEntry {
    CommandKind kind;
    CommandBody body;
};

class CommandTable {
public:
    void add(std::string name, CommandKind kind, CommandBody body);
    const CommandEntry* find(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, CommandEntry> entries_;
};

// Every command that has a body.
CommandTable build_command_table();

}  // namespace quor
