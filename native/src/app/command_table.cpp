/*
 * Maps each command name to its kind and body for the dispatcher to look up. One empty table is
 * passed through the subsystems in turn, and a name claimed twice throws, so registration order
 * never decides which body wins.
 */
#include "app/command_table.hpp"

#include "export/export_commands.hpp"
#include "graphql/graphql_command.hpp"
#include "http/rest_commands.hpp"
#include "notification/notification_commands.hpp"
#include "proxy/public_fetch_command.hpp"
#include "printer/printer_commands.hpp"

#include <stdexcept>

namespace quor {

void CommandTable::add(std::string name, CommandKind kind, CommandBody body) {
    if (!entries_.emplace(std::move(name), CommandEntry{kind, std::move(body)}).second)
        throw std::logic_error("command registered twice");
}

// The pointer lives as long as the table, since map entries stay put on insertion; a dispatched
// task therefore keeps a share of the table beside it.
const CommandEntry* CommandTable::find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> CommandTable::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

CommandTable build_command_table() {
    CommandTable table;
    // Each subsystem registers its own commands.
    register_http_commands(table);
    register_graphql_commands(table);
    register_notification_commands(table);
    register_proxy_commands(table);
    register_export_commands(table);
    register_printer_commands(table);
    return table;
}

}  // namespace quor
