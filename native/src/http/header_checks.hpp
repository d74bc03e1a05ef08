#pragma once
// Checks on request headers, made before anything goes out.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quor {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// Header names compare without regard to ASCII letter case.
bool header_name_equals(std::string_view a, std::string_view b);

// A header name or value holding CR, LF or NUL could smuggle a header or a
// request; the HTTP client refuses such a request before anything goes out.
bool is_safe_header_text(std::string_view text);
// The first unsafe header, if any, as "invalid header: {name}" (never the value,
// which may be a token).
std::optional<std::string> find_unsafe_header(const HeaderList& headers);

}  // namespace quor
