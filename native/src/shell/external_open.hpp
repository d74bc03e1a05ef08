#pragma once
#include "plugins/shell_open.hpp"

#include <string>

namespace quor {
// Hands the URL to the system's default program (never through a shell).
bool open_externally(const std::string& url, std::string* error = nullptr);
}  // namespace quor
