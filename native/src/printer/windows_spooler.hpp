#pragma once
// The Windows print spooler, reached through PowerShell: a RAW job through a
// small compiled class over winspool.drv, and the printer list of Get-Printer.
// The printer name and the spool file path reach the script as environment
// variables, never as script text, so no name can change what the script does.

#include "printer/escpos.hpp"
#include "printer/printer_error.hpp"
#include "printer/printer_programs.hpp"

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor::printer {

inline constexpr const char* kSpoolPathVariable = "QUOR_SPOOL_PATH";
inline constexpr const char* kPrinterNameVariable = "QUOR_PRINTER_NAME";

// The constant spool script passed after -Command.
extern const std::string_view kRawPrintScript;
std::vector<std::string> raw_print_arguments();
std::vector<std::string> list_printers_arguments();

// The one command-line text Windows hands a program for these arguments,
// quoted the way CommandLineToArgvW reads them back.
std::string windows_command_line(const std::vector<std::string>& argv);

// Spools the bytes as a RAW job named "ESC/POS". The spool file is created
// fresh (0600, exclusive) in a private directory and removed on every path.
std::expected<void, PrinterError> print_windows_raw(const std::string& share_name,
                                                    const Bytes& bytes,
                                                    const PrinterPrograms& programs);

struct WinPrinterInfo {
    std::string name;
    std::string port;
};

// One CSV line of Get-Printer | Select-Object Name,PortName.
std::optional<WinPrinterInfo> parse_win_printer_line(std::string_view line);
std::vector<WinPrinterInfo> list_windows_printers(const PrinterPrograms& programs);

}  // namespace quor::printer
