#pragma once
// Reads a request record the way the page's records are decoded everywhere:
// an object with its keys visited in ascending byte order (unknown keys are
// skipped unseen, the first bad value ends the reading, then the first absent
// required field in declaration order), or an array of the field values in
// declaration order of exactly the field count. Failure texts follow
// json_decode's wording.

#include "app/json_decode.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor::records {

template <class T>
struct Field {
    std::string_view key;
    // Reads the value into the record: nullopt when it fits, else the reason.
    std::function<std::optional<std::string>(const nlohmann::json&, T&)> read;
    bool required = true;
};

template <class T, class M, class Decoder>
Field<T> field(std::string_view key, M T::*member, Decoder decoder) {
    return {
        key,
        [member, decoder](const nlohmann::json& value, T& record) -> std::optional<std::string> {
            auto decoded = decoder(value);
            if (!decoded) return decoded.error();
            record.*member = std::move(*decoded);
            return std::nullopt;
        }};
}

// A text that may also be absent or null.
template <class T>
Field<T> optional_text_field(std::string_view key, std::optional<std::string> T::*member) {
    return {key,
            [member](const nlohmann::json& value, T& record) -> std::optional<std::string> {
                if (value.is_null()) return std::nullopt;
                auto decoded = decode::text(value);
                if (!decoded) return decoded.error();
                record.*member = std::move(*decoded);
                return std::nullopt;
            },
            false};
}

template <class Element>
auto list_of(decode::Result<Element> (*element)(const nlohmann::json&)) {
    return [element](const nlohmann::json& value) { return decode::list(value, element); };
}

template <class T>
decode::Result<T> read_struct(const nlohmann::json& value, std::string_view name,
                              const std::vector<Field<T>>& fields) {
    T record{};
    if (value.is_object()) {
        // nlohmann keeps object keys in a std::map: ascending byte order.
        std::vector<bool> seen(fields.size(), false);
        for (auto it = value.begin(); it != value.end(); ++it) {
            for (std::size_t i = 0; i < fields.size(); ++i) {
                if (fields[i].key != it.key()) continue;
                if (auto reason = fields[i].read(*it, record)) return std::unexpected(*reason);
                seen[i] = true;
                break;
            }
        }
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (!seen[i] && fields[i].required)
                return std::unexpected(decode::missing_field(fields[i].key));
        return record;
    }
    if (value.is_array()) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (value.size() <= i)
                return std::unexpected(
                    fmt::format("invalid length {}, expected struct {} with {} {}", value.size(),
                                name, fields.size(), fields.size() == 1 ? "element" : "elements"));
            if (auto reason = fields[i].read(value[i], record)) return std::unexpected(*reason);
        }
        if (value.size() > fields.size())
            return std::unexpected(
                fmt::format("invalid length {}, expected fewer elements in array", value.size()));
        return record;
    }
    return std::unexpected(decode::invalid_type(value, fmt::format("struct {}", name)));
}

}  // namespace quor::records
