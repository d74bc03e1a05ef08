#include "http/header_checks.hpp"

#include <algorithm>
#include <cctype>

namespace quor {

bool header_name_equals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool is_safe_header_text(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::optional<std::string> find_unsafe_header(const HeaderList& headers) {
    for (const auto& [name, value] : headers)
        if (name.empty() || !is_safe_header_text(name) || !is_safe_header_text(value) ||
            name.find(':') != std::string::npos)
            return "invalid header: " +
                   (is_safe_header_text(name) ? name : std::string("(unprintable)"));
    return std::nullopt;
}

}  // namespace quor
