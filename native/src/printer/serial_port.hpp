#pragma once
// Our own small termios layer for serial printers (libserialport cannot open
// a pty, and we need nothing but open, write and drain): 8 data bits, no
// parity, one stop bit, no flow control and raw output, so LF goes out as LF.

#include "printer/fd_io.hpp"

#include <chrono>
#include <cstdint>
#include <expected>
#include <string>

namespace quor::printer {

inline constexpr std::chrono::seconds kSerialTimeout{5};

// The error is the description of the failure (no such port, not a terminal,
// a baud rate the line cannot take).
std::expected<UniqueFd, std::string> open_serial_port(const std::string& path,
                                                      std::uint32_t baud_rate);
// Waits until every written byte has left the port.
std::expected<void, std::string> drain_serial_port(int fd);

}  // namespace quor::printer
