/*
 * Connects the bridge's printer commands to the code that does the work. The printing handlers
 * decode their arguments, build the complete stream, pass it to send_to_printer and let answer
 * turn the outcome into a response. The listing handlers ignore their arguments and return JSON
 * arrays of objects. register_printer_commands enters them all in the command table, which is how
 * the rest of the program reaches them.
 */
#include "printer/printer_commands.hpp"

#include "app/command_args.hpp"
#include "printer/cups.hpp"
#include "printer/label_layout.hpp"
#include "printer/test_page.hpp"
#include "printer/ticket_layout.hpp"
#include "printer/print_job.hpp"
#include "printer/serial_listing.hpp"
#include "printer/windows_spooler.hpp"

#include <cstdio>

namespace quor {

namespace {

using namespace printer;
using nlohmann::json;
using nlohmann::ordered_json;

// A printed job answers its PrintResult; a failed one the bare error text.
CommandResponse answer(const std::expected<PrintResult, PrinterError>& outcome) {
    if (!outcome) return CommandResponse::failure(outcome.error().display());
    return CommandResponse::success(outcome->to_json());
}

CommandOutcome test_printer(const App&, const json& args) {
    CommandArgs reader("test_printer", args);
    QUOR_TRY(auto config, reader.required("config", read_connection_config));
    // The stream is an argument of the call, so it is complete before send_to_printer opens a
    // connection.
    return answer(send_to_printer(config, build_test_page()));
}

CommandOutcome print_ticket(const App&, const json& args) {
    CommandArgs reader("print_ticket", args);
    QUOR_TRY(auto config, reader.required("config", read_connection_config));
    QUOR_TRY(auto ticket, reader.required("data", read_ticket_data));
    return answer(send_to_printer(config, build_ticket(ticket)));
}

CommandOutcome print_labels(const App&, const json& args) {
    CommandArgs reader("print_labels", args);
    QUOR_TRY(auto config, reader.required("config", read_connection_config));
    QUOR_TRY(auto request, reader.required("data", read_label_print_request));
    // Must come before build_labels, which has no limit of its own. A refused run neither builds a
    // stream nor contacts the printer.
    if (auto checked = check_label_request(request); !checked)
        return CommandResponse::failure(checked.error().display());
    return answer(send_to_printer(config, build_labels(request)));
}

// Wraps plain names as objects: "A" and "B" become [{"name":"A"},{"name":"B"}]. No names give an
// empty array, not null.
ordered_json names_list(const std::vector<std::string>& names) {
    ordered_json list = ordered_json::array();
    for (const auto& name : names) list.push_back(ordered_json{{"name", name}});
    return list;
}

CommandOutcome list_printers(const App&, const json&) {
    auto ports = list_serial_ports();
    // A failed enumeration still answers success with an empty list, so the caller cannot tell it
    // from a machine without ports. The reason goes to stdout only, flushed at once because stdout
    // may be buffered.
    if (!ports) {
        std::printf("[PRINTER] Failed to list serial ports: %s\n", ports.error().c_str());
        std::fflush(stdout);
        return CommandResponse::success(ordered_json::array());
    }
    return CommandResponse::success(names_list(*ports));
}

CommandOutcome list_win_printers(const App&, const json&) {
    ordered_json list = ordered_json::array();
    // The program paths are read from the environment on each call, so a changed override applies
    // to the next listing.
    for (const auto& printer : list_windows_printers(PrinterPrograms::from_environment()))
        list.push_back(ordered_json{{"name", printer.name}, {"port", printer.port}});
    return CommandResponse::success(list);
}

CommandOutcome list_cups_printers(const App&, const json&) {
    return CommandResponse::success(names_list(list_cups_queues(PrinterPrograms::from_environment())));
}

}  // namespace

// The names are what callers use to reach the handlers, and the printing handlers repeat theirs to
// CommandArgs, so a rename has to change both places.
void register_printer_commands(CommandTable& table) {
    table.add("test_printer", CommandKind::Async, test_printer);
    table.add("print_ticket", CommandKind::Async, print_ticket);
    table.add("print_labels", CommandKind::Async, print_labels);
    table.add("list_printers", CommandKind::MainThread, list_printers);
    table.add("list_win_printers", CommandKind::MainThread, list_win_printers);
    table.add("list_cups_printers", CommandKind::MainThread, list_cups_printers);
}

}  // namespace quor
