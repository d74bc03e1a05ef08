#pragma once
// Cutting a child program's output into lines: a line ends at LF, a CR right
// before it is dropped, and text after the last LF is a last line.

#include <string>
#include <string_view>
#include <vector>

namespace quor::printer {

inline std::vector<std::string> split_output_lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace quor::printer
