#pragma once
// Checks on request headers, made before anything goes out. A name is read as
// HTTP reads it: letter case aside, and without the blanks around it (a
// server takes "Authorization " for Authorization), by every check.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quor {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// The name without spaces or tabs around it.
std::string_view trimmed_header_name(std::string_view name);

// Header names compare without regard to ASCII letter case or surrounding blanks.
bool header_name_equals(std::string_view a, std::string_view b);

// Sets a header so that its name goes out once: one of the same name (as
// HTTP reads names) takes the new name and value in its place.
void set_header(HeaderList& headers, std::string name, std::string value);

// A header value holding CR, LF or NUL could smuggle a header or a request;
// the HTTP client refuses such a request before anything goes out.
bool is_safe_header_text(std::string_view text);
// A name is an HTTP token (RFC 9110 tchar), blanks around it aside: a
// control byte, a blank inside it or a byte beyond ASCII would make the
// checks here read another name than a server does ("Authorization\v"
// passed the login's strip, "Content-Length\v" the framing check).
bool is_token(std::string_view name);
// The first unsafe header, if any, as "invalid header: {name}" (never the value,
// which may be a token; a name with bytes that cannot be shown as "(unprintable)").
std::optional<std::string> find_unsafe_header(const HeaderList& headers);

// Framing and hop-by-hop headers (Content-Length, Transfer-Encoding, Host,
// Connection, Keep-Alive, TE, Trailer, Upgrade, Expect, Proxy-*) are the HTTP
// client's own: given by a caller they would make the server read the request
// otherwise than it was written, the rest of a body as a request of its own.
bool is_transport_header(std::string_view name);
// The first such header, if any, as the text that refuses the request.
std::optional<std::string> find_transport_header(const HeaderList& headers);

}  // namespace quor
