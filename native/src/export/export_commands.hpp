#pragma once
// gen_price_csv, gen_inventory_csv and generate_pdf. Every argument is
// required and read in order (params, url, businessId; htmlContent); the
// first one that cannot be read rejects the call before any event, dialog or
// request.

#include "app/command_table.hpp"

namespace quor {

void register_export_commands(CommandTable& table);

}  // namespace quor
