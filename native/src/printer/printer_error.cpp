#include "printer/printer_error.hpp"

namespace quor::printer {

std::string PrinterError::display() const {
    switch (kind_) {
        case Kind::Connection: return "Connection failed: " + detail_;
        case Kind::Write: return "Write failed: " + detail_;
        case Kind::NotFound: return "Printer not found: " + detail_;
        case Kind::InvalidConfig: return "Invalid configuration: " + detail_;
        case Kind::SerialPort: return "Serialport error: " + detail_;
    }
    return detail_;
}

}  // namespace quor::printer
