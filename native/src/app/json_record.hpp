#pragma once
// Reads the page's argument records (print jobs, report requests, GraphQL
// reads, notification acknowledgements) the way their senders expect; the
// reasons are those of a serde-style decoder:
// - an object by key: entries in ascending byte order of their keys, unknown
//   keys skipped unread, the first bad value reported, then the first missing
//   required field in declaration order;
// - an array by position, in declaration order, of exactly the record's length
//   (a trailing defaulted field may be left out);
// - anything else is a value of the wrong kind ("struct TicketData").

#include "app/json_decode.hpp"

#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quor::records {

using nlohmann::json;

enum class Presence {
    Required,
    Optional,   // absent or null: none
    Defaulted,  // absent (or left out of the array form): the record's default
};

template <class T>
struct Field {
    std::string_view key;
    std::string_view alias;  // a second key for the same field, or empty
    Presence presence;
    std::function<decode::Result<void>(T&, const json&)> read;
};

struct Shape {
    std::string kind;         // expecting text for a value of the wrong kind
    std::string short_array;  // expecting text for an array that ends too soon
    // Reason for an array with elements beyond the record's fields.
    std::function<std::string(std::size_t length)> too_long = [](std::size_t length) {
        return fmt::format("invalid length {}, expected fewer elements in array", length);
    };
};

// The reasons of a record named `name` ("struct {name}", "struct {name} with
// {count} elements").
Shape struct_shape(std::string_view name, std::size_t field_count);
// The same, an array too long told by the record's length as well ("invalid
// length 8, expected struct {name} with 7 elements").
Shape exact_struct_shape(std::string_view name, std::size_t field_count);

template <class T>
struct is_optional : std::false_type {};
template <class T>
struct is_optional<std::optional<T>> : std::true_type {};

// A field stored in `member`, read with `decoder`; an optional member makes an
// optional field whose null means none.
template <class T, class M, class Decoder>
Field<T> field(std::string_view key, M T::*member, Decoder decoder,
               Presence presence = is_optional<M>::value ? Presence::Optional
                                                         : Presence::Required,
               std::string_view alias = {}) {
    return Field<T>{key, alias, presence,
                    [member, decoder](T& record, const json& value) -> decode::Result<void> {
                        if constexpr (is_optional<M>::value) {
                            if (value.is_null()) {
                                record.*member = std::nullopt;
                                return {};
                            }
                        }
                        auto decoded = decoder(value);
                        if (!decoded) return std::unexpected(std::move(decoded).error());
                        record.*member = std::move(*decoded);
                        return {};
                    }};
}

// A decoder of a list whose elements `element` reads.
template <class Reader>
auto list_of(Reader element) {
    return [element](const json& value) { return decode::list(value, element); };
}

template <class T>
decode::Result<void> read_object_fields(T& record, const json& object,
                                        std::span<const Field<T>> fields) {
    std::vector<bool> seen(fields.size(), false);
    for (const auto& [key, value] : object.items()) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const Field<T>& f = fields[i];
            if (key != f.key && (f.alias.empty() || key != f.alias)) continue;
            if (seen[i]) return std::unexpected(fmt::format("duplicate field `{}`", f.key));
            seen[i] = true;
            if (auto read = f.read(record, value); !read) return read;
            break;
        }
    }
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!seen[i] && fields[i].presence == Presence::Required)
            return std::unexpected(decode::missing_field(fields[i].key));
    return {};
}

// Elements from `first` on fill the fields in order.
template <class T>
decode::Result<void> read_array_fields(T& record, const json& array, std::size_t first,
                                       std::span<const Field<T>> fields, const Shape& shape) {
    std::size_t available = array.size() - first;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i >= available) {
            if (fields[i].presence == Presence::Defaulted) continue;
            return std::unexpected(
                fmt::format("invalid length {}, expected {}", i, shape.short_array));
        }
        if (auto read = fields[i].read(record, array[first + i]); !read) return read;
    }
    if (available > fields.size()) return std::unexpected(shape.too_long(available));
    return {};
}

template <class T>
decode::Result<T> read_record(const json& value, const Shape& shape,
                              std::span<const Field<T>> fields) {
    T record{};
    decode::Result<void> read;
    if (value.is_object())
        read = read_object_fields(record, value, fields);
    else if (value.is_array())
        read = read_array_fields(record, value, 0, fields, shape);
    else
        return std::unexpected(decode::invalid_type(value, shape.kind));
    if (!read) return std::unexpected(std::move(read).error());
    return record;
}

}  // namespace quor::records
