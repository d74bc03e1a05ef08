#pragma once
// Standard Base64 (with padding), as the page and minisign files write it.

#include <optional>
#include <string>
#include <string_view>

namespace quor {

std::string base64_encode(std::string_view bytes);
// nullopt for text that is not Base64 (whitespace is not skipped).
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace quor
