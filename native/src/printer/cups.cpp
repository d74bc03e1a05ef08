/*
 * Sends raw jobs to a print queue and lists the queues by running two command-line programs.
 * Printing reports a failed run and a nonzero exit as separate connection errors, while listing
 * turns either into an empty list.
 */
#include "printer/cups.hpp"

#include "app/json_decode.hpp"
#include "printer/child_process.hpp"
#include "printer/program_output.hpp"
#include "printer/unicode_text.hpp"

#include <fmt/format.h>

namespace quor::printer {

std::expected<void, PrinterError> print_cups_raw(const std::string& printer_name,
                                                 const Bytes& bytes,
                                                 const PrinterPrograms& programs) {
    // Nothing to print counts as success, and lp isn't started.
    if (bytes.empty()) return {};
    // The queue name is one argument of its own: no shell ever sees it.
    ProgramRun run{programs.lp, {"-d", printer_name, "-o", "raw"}, {},
                   std::span<const std::uint8_t>(bytes), kPrintJobTimeout};
    auto output = run_program(run);
    if (!output)
        return std::unexpected(PrinterError::connection(
            fmt::format("CUPS lp command failed for {}: {}", decode::excerpt(printer_name),
                        output.error())));
    // Includes the -1 of a run ended by a signal; the message carries what lp wrote to its error
    // output.
    if (output->exit_status != 0)
        return std::unexpected(PrinterError::connection(fmt::format(
            "CUPS print failed for {}: {}", decode::excerpt(printer_name),
            decode_utf8_lossy(output->err))));
    return {};
}

std::optional<std::string> parse_lpstat_line(std::string_view line) {
    std::string word = first_word(line);
    if (word.empty()) return std::nullopt;
    return word;
}

std::vector<std::string> list_cups_queues(const PrinterPrograms& programs) {
    auto output = run_program({programs.lpstat, {"-a"}, {}, std::nullopt, kListingTimeout});
    std::vector<std::string> queues;
    // The caller can't tell a failed lpstat from a system without queues.
    if (!output || output->exit_status != 0) return queues;
    // Lines without a word are skipped.
    for (const auto& line : split_output_lines(decode_utf8_lossy(output->out)))
        if (auto name = parse_lpstat_line(line)) queues.push_back(std::move(*name));
    return queues;
}

}  // namespace quor::printer
