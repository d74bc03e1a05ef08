#pragma once
// The receipt of a sale, built whole in memory before any printer I/O starts.

#include "printer/escpos.hpp"
#include "printer/ticket_record.hpp"

namespace quor::printer {

Bytes build_ticket(const TicketData& ticket);

}  // namespace quor::printer
