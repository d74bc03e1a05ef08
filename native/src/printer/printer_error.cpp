/*
 * Maps each error kind to the fixed text that begins its message.
 */
#include "printer/printer_error.hpp"

namespace quor::printer {

std::string_view prefix_of(PrinterErrorKind kind) {
    switch (kind) {
        case PrinterErrorKind::Connection: return "Connection failed: ";
        case PrinterErrorKind::Write: return "Write failed: ";
        case PrinterErrorKind::NotFound: return "Printer not found: ";
        case PrinterErrorKind::InvalidConfig: return "Invalid configuration: ";
        case PrinterErrorKind::SerialPort: return "Serialport error: ";
    }
    // Reached only by a value outside the enumerators, as the switch covers them all.
    return "";
}

}  // namespace quor::printer
