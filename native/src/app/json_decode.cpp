/*
 * Checks JSON values against the type a caller expects and hands back either the converted value
 * or a reason text. The readers share the same few reason builders, which rest on describe to name
 * what was found, so the wording stays uniform. A wrong kind of value is reported as an invalid
 * type, a whole number out of range as an invalid value.
 */
#include "app/json_decode.hpp"

#include <fmt/format.h>

#include <limits>

namespace quor::decode {

using nlohmann::json;

std::string excerpt(std::string_view text) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so only the other bytes count as
        // characters. The cut falls where character 201 would start, never inside a sequence; a
        // text of exactly 200 characters comes back whole, without the ellipsis.
        bool starts_char = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts_char && chars++ == max_quoted_chars) return std::string(text.substr(0, i)) + "…";
    }
    return std::string(text);
}

std::string describe(const json& value) {
    switch (value.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return fmt::format("boolean `{}`", value.get<bool>());
        case json::value_t::number_integer:
            return fmt::format("integer `{}`", value.get<std::int64_t>());
        case json::value_t::number_unsigned:
            return fmt::format("integer `{}`", value.get<std::uint64_t>());
        case json::value_t::number_float:
            return fmt::format("floating point `{}`", value.dump());
        case json::value_t::string:
            // Dumping the excerpt as JSON adds the quotes and escapes. The replace handler
            // matters: by default dump throws on invalid UTF-8, and building a reason would then
            // fail itself.
            return fmt::format("string {}",
                               json(excerpt(value.get_ref<const std::string&>()))
                                   .dump(-1, ' ', false, json::error_handler_t::replace));
        case json::value_t::array:
            return "sequence";
        case json::value_t::object:
            return "map";
        default:
            return "unknown value";
    }
}

std::string invalid_type(const json& found, std::string_view expected) {
    return fmt::format("invalid type: {}, expected {}", describe(found), expected);
}

std::string invalid_value(const json& found, std::string_view expected) {
    return fmt::format("invalid value: {}, expected {}", describe(found), expected);
}

std::string missing_field(std::string_view name) {
    return fmt::format("missing field `{}`", name);
}

std::string named_argument_reason(std::string_view key, std::string_view reason) {
    return fmt::format("invalid args `{}`: {}", key, reason);
}

Result<std::string> text(const json& value) {
    if (!value.is_string()) return std::unexpected(invalid_type(value, "a string"));
    return value.get<std::string>();
}

Result<bool> boolean(const json& value) {
    if (!value.is_boolean()) return std::unexpected(invalid_type(value, "a boolean"));
    return value.get<bool>();
}

// Integers pass too and are converted; beyond 2^53 the double may be rounded.
Result<double> number(const json& value) {
    if (!value.is_number()) return std::unexpected(invalid_type(value, "f64"));
    return value.get<double>();
}

namespace {

// Range checks come before each cast, so nothing wraps: for u8, 255 passes, while 256 and -1 are
// invalid values. 5.0 is stored as a float and falls through to the invalid type at the end.
template <class T>
Result<T> whole(const json& value, std::string_view type_name) {
    // This test must come first: is_number_integer is also true for unsigned values, and one above
    // the int64 maximum would turn negative if read as int64.
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
            return std::unexpected(invalid_value(value, type_name));
        return static_cast<T>(v);
    }
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if constexpr (std::numeric_limits<T>::is_signed) {
            if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                return std::unexpected(invalid_value(value, type_name));
        } else {
            // The sign is tested before the cast to unsigned, where -1 would become the largest
            // uint64.
            if (v < 0 || static_cast<std::uint64_t>(v) >
                             static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return std::unexpected(invalid_value(value, type_name));
        }
        return static_cast<T>(v);
    }
    return std::unexpected(invalid_type(value, type_name));
}

}  // namespace

Result<std::int32_t> i32(const json& v) {
    return whole<std::int32_t>(v, "i32");
}
Result<std::int64_t> i64(const json& v) {
    return whole<std::int64_t>(v, "i64");
}
Result<std::uint8_t> u8(const json& v) {
    return whole<std::uint8_t>(v, "u8");
}
Result<std::uint16_t> u16(const json& v) {
    return whole<std::uint16_t>(v, "u16");
}
Result<std::uint32_t> u32(const json& v) {
    return whole<std::uint32_t>(v, "u32");
}
Result<std::uint64_t> u64(const json& v) {
    return whole<std::uint64_t>(v, "u64");
}

// The first value that is not a string ends the reading, and its reason does not name the key.
Result<std::map<std::string, std::string>> text_map(const json& value) {
    if (!value.is_object()) return std::unexpected(invalid_type(value, "a map"));
    std::map<std::string, std::string> out;
    for (const auto& [key, item] : value.items()) {
        if (!item.is_string()) return std::unexpected(invalid_type(item, "a string"));
        out.emplace(key, item.get<std::string>());
    }
    return out;
}

}  // namespace quor::decode
