#pragma once
#include <webkit2/webkit2.h>

namespace quor {
// Serves the embedded page under app://localhost/… on the given context.
void register_asset_scheme(WebKitWebContext* context);
}  // namespace quor
