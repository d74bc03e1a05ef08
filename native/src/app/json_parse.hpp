#pragma once
// Every JSON text from outside the program (back-office answers, bridge calls,
// quor-invoke arguments, the settings file, the browser's messages) is read
// here, with a nesting limit. Reading itself is iterative, but writing,
// copying and comparing a value recurse once per level: an answer nested
// 80,000 levels deep would overflow the stack long after it was read.
// 512 levels is far more than any record the program exchanges.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

inline constexpr std::size_t max_json_depth = 512;

// The reason given wherever a value is refused for its depth.
std::string too_deep_reason();

struct DepthLimitedJson {
    nlohmann::json value;
    // Empty when the text kept within the limit. Otherwise the keys (or array
    // indexes) leading to the first value that went deeper; that value and
    // every other too-deep one stand as null in `value`, so the rest of the
    // text can still be read (a call's command name, say) and the refusal can
    // name the argument.
    std::vector<std::string> too_deep_at;
    bool within_limit() const { return too_deep_at.empty(); }
};

// The whole text as one JSON value; a syntax error is the reader's own text.
// A raw NUL byte anywhere is a syntax error, wherever the text came from.
// `depth` is the container levels allowed: less than the limit for a value
// read out of a larger text (a bridge call's arguments), so that the levels
// around it count.
std::expected<DepthLimitedJson, std::string> parse_json_marking_depth(std::string_view text,
                                                                      std::size_t depth = max_json_depth);

// The same, but a value deeper than the limit fails with too_deep_reason().
std::expected<nlohmann::json, std::string> parse_json(std::string_view text);

}  // namespace quor
