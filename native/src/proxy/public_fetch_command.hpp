#pragma once
// fetch_veltrum_public: reads a back-office URL that needs no login (the
// connection status of an integration). It never carries the token or the
// business id, and returns the JSON answer whatever the HTTP status.

#include "app/command_table.hpp"

namespace quor {

void register_proxy_commands(CommandTable& table);

}  // namespace quor
