#pragma once
// Turns off what lets a page reach a host outside its content security policy
// without a request the policy or the window's navigation rule sees: link
// hints (preconnect, DNS prefetch, early hints), which connect to, or look up,
// any host a script names, and the download attribute, whose link WebKit
// connects to before the window is asked about it. The page uses none of them.

#include <webkit2/webkit2.h>

namespace quor {

void turn_off_connection_hints(WebKitSettings* settings);

}  // namespace quor
