#pragma once
// The printing commands of the bridge: test_printer, print_ticket and
// print_labels (on a worker each) and the three printer listings (on the
// thread that received the call).

#include "app/command_table.hpp"

namespace quor {

void register_printer_commands(CommandTable& table);

}  // namespace quor
