#pragma once
// CUPS queues through the command-line tools: a raw job with
// `lp -d {queue} -o raw` fed on standard input, and the queues of `lpstat -a`.

#include "printer/escpos.hpp"
#include "printer/printer_error.hpp"
#include "printer/printer_programs.hpp"

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor::printer {

std::expected<void, PrinterError> print_cups_raw(const std::string& printer_name,
                                                 const Bytes& bytes,
                                                 const PrinterPrograms& programs);

// The first word of an lpstat line (Unicode white space between words).
std::optional<std::string> parse_lpstat_line(std::string_view line);
std::vector<std::string> list_cups_queues(const PrinterPrograms& programs);

}  // namespace quor::printer
