#pragma once
// TLS 1.2 at least, on both network stacks: libcurl's (the native commands)
// and WebKit's (the page's own calls, its socket and its pictures), so a
// server or a proxy that offers only TLS 1.0 or 1.1 is refused before the
// login or anything else is sent. Certificates are verified by both against
// the system's trust store.

#include <curl/curl.h>

#include <string_view>

namespace quor {

// WebKit's web and network processes speak TLS through GLib, whose GnuTLS
// module (glib-networking) reads its priority string from this variable when
// a process makes its first TLS connection. WebKit has no setting of its own
// for the version, and its processes inherit the program's environment.
inline constexpr std::string_view gnutls_priority_variable = "G_TLS_GNUTLS_PRIORITY";
// GnuTLS's defaults and its compatibility work-arounds, with TLS 1.3 and 1.2
// the only versions: GnuTLS still offers 1.0 and 1.1 by default.
inline constexpr std::string_view gnutls_tls_floor_priority =
    "NORMAL:%COMPAT:-VERS-ALL:+VERS-TLS1.3:+VERS-TLS1.2";

// Sets the variable for this process and every process it starts, whatever a
// caller's environment held (a weaker string would lower the floor). Call it
// before any thread starts and before the first web view is made.
void require_tls_floor_for_webkit();

// libcurl's floor for a request handle: the server's TLS and an HTTPS proxy's.
void require_tls_floor(CURL* easy);

}  // namespace quor
