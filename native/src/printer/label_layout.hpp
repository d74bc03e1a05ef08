#pragma once
// A run of price labels, built whole in memory before any printer I/O starts.

#include "printer/escpos.hpp"
#include "printer/label_record.hpp"
#include "printer/printer_error.hpp"

#include <cstddef>
#include <expected>

namespace quor::printer {

Bytes build_labels(const LabelPrintRequest& request);

// A label run is built in memory, so one whose stream would pass a sane size
// (copies times labels), or whose QR data cannot be stored, is refused
// before anything is built.
inline constexpr std::size_t kLabelStreamLimit = 64u << 20;
std::expected<void, PrinterError> check_label_request(const LabelPrintRequest& request);

}  // namespace quor::printer
