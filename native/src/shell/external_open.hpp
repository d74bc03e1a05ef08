#pragma once
#include <string>
#include <string_view>

namespace quor {
// True for the URL kinds the system may open for us: http, https, mailto, tel.
bool is_external_url(std::string_view url);
// Hands the URL to the system's default program (never through a shell).
bool open_externally(const std::string& url, std::string* error = nullptr);
}  // namespace quor
