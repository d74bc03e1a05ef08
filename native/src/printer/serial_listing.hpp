#pragma once
// The serial ports present, by the serial-port library's enumeration (it is
// used for nothing else: ports are opened by our own termios layer).

#include <expected>
#include <string>
#include <vector>

namespace quor::printer {

// Port names in the library's order, or its description of the failure.
std::expected<std::vector<std::string>, std::string> list_serial_ports();

}  // namespace quor::printer
