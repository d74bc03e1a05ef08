/*
 * Looks a command up by name, runs its body against the given app and turns the outcome into JSON;
 * the table is built on the first call and shared by later ones.
 */
#include "support/in_process_command.hpp"

#include "app/command_table.hpp"

#include <stdexcept>

namespace quor::test {

nlohmann::json run_in_process(const App& app, const std::string& command,
                              const nlohmann::json& args) {
    static const CommandTable table = build_command_table();
    const CommandEntry* entry = table.find(command);
    if (!entry) throw std::invalid_argument("no command " + command);
    CommandOutcome outcome = entry->body(app, args);
    if (!outcome) return {{"rejected", outcome.error()}};
    return nlohmann::json::parse(outcome->to_json_text());
}

}  // namespace quor::test
