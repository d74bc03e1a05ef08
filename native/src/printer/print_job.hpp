#pragma once
// One print job: open the connection the configuration names, write the whole
// stream once, finish the job; the first failure ends it. Socket and serial
// connections send while writing; the spooler kinds collect the bytes and
// hand the whole job over when it is finished.

#include "printer/connection_config.hpp"
#include "printer/escpos.hpp"
#include "printer/fd_io.hpp"
#include "printer/printer_error.hpp"
#include "printer/printer_programs.hpp"

#include <expected>
#include <variant>

namespace quor::printer {

struct TcpConnection {
    UniqueFd socket;
};
struct SerialConnection {
    UniqueFd port;
};
struct CupsConnection {
    std::string printer_name;
    Bytes buffer;
};
struct WinUsbConnection {
    std::string share_name;
    Bytes buffer;
};

// Owns what it holds; destroying it closes the socket or port.
struct PrinterConnection {
    std::variant<TcpConnection, SerialConnection, CupsConnection, WinUsbConnection> kind;
    PrinterPrograms programs;
};

std::expected<PrinterConnection, PrinterError> open_connection(const ConnectionConfig& config,
                                                               const PrinterPrograms& programs);
std::expected<void, PrinterError> write_bytes(PrinterConnection& connection, const Bytes& bytes);
std::expected<void, PrinterError> finish_print_job(PrinterConnection& connection);

std::expected<PrintResult, PrinterError> send_to_printer(
    const ConnectionConfig& config, const Bytes& bytes,
    const PrinterPrograms& programs = PrinterPrograms::from_environment());

}  // namespace quor::printer
