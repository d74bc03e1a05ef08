#pragma once
// The outcome of a print job. A failed job is a PrinterError whose display
// text goes into the envelope unchanged; a job that went through answers a
// PrintResult {"success":true,"bytes_sent":n}, keys in that order.

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/kinded_error.hpp"

namespace quor::printer {

enum class PrinterErrorKind { Connection, Write, NotFound, InvalidConfig, SerialPort };

// "Connection failed: ", "Write failed: ", "Printer not found: ",
// "Invalid configuration: ", "Serialport error: ".
std::string_view prefix_of(PrinterErrorKind kind);

class PrinterError : public KindedError<PrinterErrorKind> {
public:
    using KindedError::KindedError;

    static PrinterError connection(std::string detail) {
        return {Kind::Connection, std::move(detail)};
    }
    static PrinterError write(std::string io_error) { return {Kind::Write, std::move(io_error)}; }
    static PrinterError invalid_config(std::string detail) {
        return {Kind::InvalidConfig, std::move(detail)};
    }
    static PrinterError serial_port(std::string detail) {
        return {Kind::SerialPort, std::move(detail)};
    }
};

struct PrintResult {
    std::uint64_t bytes_sent = 0;  // success is always true: a failure is a PrinterError

    nlohmann::ordered_json to_json() const {
        return nlohmann::ordered_json{{"success", true}, {"bytes_sent", bytes_sent}};
    }
};

}  // namespace quor::printer
