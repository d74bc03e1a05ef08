#pragma once
// Opening a URL or a file with the system's default program, through GIO
// (never a shell string).

#include <expected>
#include <string>
#include <string_view>

namespace quor {

// True for the URL kinds the system may open for us: http, https, mailto, tel.
bool is_external_url(std::string_view url);
// Hands the URI to the system's default program for its scheme or file type.
std::expected<void, std::string> open_with_default_program(const std::string& uri);

}  // namespace quor
