#pragma once
// Small typed readers for JSON values, in the spirit of a serde decoder: each
// returns the value or a reason text ("invalid type: integer `5`, expected a
// string", "missing field `name`"). Whole numbers are range-checked, never
// wrapped, and floating-point values are not accepted where a whole number is
// expected.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor::decode {

template <class T>
using Result = std::expected<T, std::string>;

// Rejection texts quote at most this many characters of an offending value:
// a reason is for reading, and a megabyte of page data in it helps nobody.
inline constexpr std::size_t max_quoted_chars = 200;
// The text itself when short enough, else its first max_quoted_chars
// characters (whole UTF-8 sequences) followed by "…".
std::string excerpt(std::string_view text);

// "integer `5`", "string \"abc\"", "map", ... as a decoder would name what it found.
std::string describe(const nlohmann::json& value);
std::string invalid_type(const nlohmann::json& found, std::string_view expected);
std::string invalid_value(const nlohmann::json& found, std::string_view expected);
std::string missing_field(std::string_view name);
std::string named_argument_reason(std::string_view key, std::string_view reason);

Result<std::string> text(const nlohmann::json& value);
Result<bool> boolean(const nlohmann::json& value);
Result<double> number(const nlohmann::json& value);
Result<std::int32_t> i32(const nlohmann::json& value);
Result<std::int64_t> i64(const nlohmann::json& value);
Result<std::uint8_t> u8(const nlohmann::json& value);
Result<std::uint16_t> u16(const nlohmann::json& value);
Result<std::uint32_t> u32(const nlohmann::json& value);
Result<std::uint64_t> u64(const nlohmann::json& value);
// Any JSON value, taken as it is.
inline Result<nlohmann::json> any(const nlohmann::json& value) {
    return value;
}
// An object whose values are all texts (HTTP headers, query pairs).
Result<std::map<std::string, std::string>> text_map(const nlohmann::json& value);

// A list whose every element passes `element`; the reason of the first bad one is returned.
template <class Decoder>
auto list(const nlohmann::json& value, Decoder element)
    -> Result<std::vector<typename decltype(element(value))::value_type>> {
    using T = typename decltype(element(value))::value_type;
    if (!value.is_array()) return std::unexpected(invalid_type(value, "a sequence"));
    std::vector<T> out;
    out.reserve(value.size());
    for (const auto& item : value) {
        auto decoded = element(item);
        if (!decoded) return std::unexpected(decoded.error());
        out.push_back(std::move(*decoded));
    }
    return out;
}

// Required member of an object record.
template <class Decoder>
auto field(const nlohmann::json& object, std::string_view key, Decoder decoder)
    -> decltype(decoder(object)) {
    if (!object.is_object()) return std::unexpected(invalid_type(object, "a map"));
    auto it = object.find(key);
    if (it == object.end()) return std::unexpected(missing_field(key));
    return decoder(*it);
}

// Optional member: missing and null both give nullopt.
template <class Decoder>
auto optional_field(const nlohmann::json& object, std::string_view key, Decoder decoder)
    -> Result<std::optional<typename decltype(decoder(object))::value_type>> {
    using T = typename decltype(decoder(object))::value_type;
    if (!object.is_object()) return std::unexpected(invalid_type(object, "a map"));
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::optional<T>{};
    auto decoded = decoder(*it);
    if (!decoded) return std::unexpected(decoded.error());
    return std::optional<T>{std::move(*decoded)};
}

// A plugin command's top-level argument: like field() and optional_field(),
// but a bad value names the argument ("invalid args `path`: invalid type: ...").
template <class Decoder>
auto argument(const nlohmann::json& args, std::string_view key, Decoder decoder)
    -> decltype(decoder(args)) {
    auto it = args.is_object() ? args.find(key) : args.end();
    if (!args.is_object() || it == args.end()) return field(args, key, decoder);
    auto decoded = decoder(*it);
    if (!decoded) return std::unexpected(named_argument_reason(key, decoded.error()));
    return decoded;
}

template <class Decoder>
auto optional_argument(const nlohmann::json& args, std::string_view key, Decoder decoder)
    -> decltype(optional_field(args, key, decoder)) {
    auto read = optional_field(args, key, decoder);
    if (!read && args.is_object()) return std::unexpected(named_argument_reason(key, read.error()));
    return read;
}

}  // namespace quor::decode

// Propagates the error of an expected-returning expression:
//   QUOR_TRY(auto name, decode::field(obj, "name", decode::text));
#define QUOR_CONCAT_INNER(a, b) a##b
#define QUOR_CONCAT(a, b) QUOR_CONCAT_INNER(a, b)
#define QUOR_TRY_IMPL(tmp, decl, expr)                        \
    auto tmp = (expr);                                        \
    if (!tmp) return std::unexpected(std::move(tmp).error()); \
    decl = std::move(*tmp)
#define QUOR_TRY(decl, expr) QUOR_TRY_IMPL(QUOR_CONCAT(quor_try_, __LINE__), decl, expr)
