#pragma once
// The three streams the print commands send: the test page, the receipt of a
// sale and a run of price labels. Each is built whole in memory before any
// printer I/O starts.

#include "printer/escpos.hpp"
#include "printer/label_record.hpp"
#include "printer/printer_error.hpp"
#include "printer/ticket_record.hpp"

#include <expected>

namespace quor::printer {

Bytes build_test_page();
Bytes build_ticket(const TicketData& ticket);
Bytes build_labels(const LabelPrintRequest& request);

// A label run is built in memory, so one whose stream would pass a sane size
// (copies times labels), or whose QR data cannot be stored, is refused
// before anything is built.
inline constexpr std::size_t kLabelStreamLimit = 64u << 20;
std::expected<void, PrinterError> check_label_request(const LabelPrintRequest& request);

}  // namespace quor::printer
