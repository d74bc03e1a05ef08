/*
 * Turns a tagged JSON object or array into one of four connection types. The tag is found and
 * checked first, then picks a reader, whose field table is handed to one shared template that
 * fills the struct and wraps it in the variant. On an error no partly filled configuration comes
 * out.
 */
#include "printer/connection_config.hpp"

#include "app/json_record.hpp"

namespace quor::printer {

using namespace records;
using nlohmann::json;

namespace {

// The variant's fields, read from the members beside "type" or from the
// array elements after the tag.
template <class T>
decode::Result<ConnectionConfig> read_variant(const json& value, std::string_view name,
                                              std::span<const Field<T>> fields) {
    // Both messages take the count from the field table, so one field gives "1 element" and two
    // give "2 elements".
    std::size_t count = fields.size();
    Shape shape{"", fmt::format("struct variant ConnectionConfig::{} with {} element{}", name,
                                count, count == 1 ? "" : "s")};
    shape.too_long = [count](std::size_t length) {
        return fmt::format("invalid length {}, expected {} element{} in sequence", length, count,
                           count == 1 ? "" : "s");
    };
    T config{};
    // In an array the tag is element 0, so reading starts at 1: for ["tcp", "till", 9100], host
    // comes from "till" and port from 9100.
    auto read = value.is_object() ? read_object_fields(config, value, fields)
                                  : read_array_fields(config, value, 1, fields, shape);
    if (!read) return std::unexpected(std::move(read).error());
    return ConnectionConfig{std::move(config)};
}

decode::Result<ConnectionConfig> read_tcp(const json& value) {
    using T = TcpConfig;
    // The order of the entries matters, since an array carries no field names.
    static const Field<T> fields[] = {
        field("host", &T::host, decode::text),
        field("port", &T::port, decode::u16),
    };
    return read_variant<T>(value, "Tcp", fields);
}

decode::Result<ConnectionConfig> read_usb(const json& value) {
    using T = UsbConfig;
    static const Field<T> fields[] = {
        field("path", &T::path, decode::text),
        field("baud_rate", &T::baud_rate, decode::u32, Presence::Required, "baudRate"),
    };
    return read_variant<T>(value, "Usb", fields);
}

decode::Result<ConnectionConfig> read_cups(const json& value) {
    using T = CupsConfig;
    static const Field<T> fields[] = {
        field("printer_name", &T::printer_name, decode::text, Presence::Required, "printerName"),
    };
    return read_variant<T>(value, "Cups", fields);
}

decode::Result<ConnectionConfig> read_win_usb(const json& value) {
    using T = WinUsbConfig;
    static const Field<T> fields[] = {
        field("share_name", &T::share_name, decode::text, Presence::Required, "shareName"),
    };
    return read_variant<T>(value, "WinUsb", fields);
}

}  // namespace

decode::Result<ConnectionConfig> read_connection_config(const json& value) {
    const json* tag = nullptr;
    if (value.is_object()) {
        auto it = value.find("type");
        if (it != value.end()) tag = &*it;
    } else if (value.is_array()) {
        // An empty array has no first element, so the tag stays null and the missing-field error
        // below answers it.
        if (!value.empty()) tag = &value.front();
    } else {
        return std::unexpected(decode::invalid_type(value, "internally tagged enum ConnectionConfig"));
    }
    if (!tag) return std::unexpected(decode::missing_field("type"));
    if (!tag->is_string()) return std::unexpected(decode::invalid_type(*tag, "variant identifier"));

    // The tag is settled before any field is looked at; "type" itself names
    // no field of a variant, so the field readers skip it.
    const std::string& type = tag->get_ref<const std::string&>();
    // The match is exact, case included: "winUsb" is accepted, while "winusb" falls through to the
    // error. A new variant needs a branch here, a reader and its name in the message below.
    if (type == "tcp") return read_tcp(value);
    if (type == "usb") return read_usb(value);
    if (type == "cups") return read_cups(value);
    if (type == "winUsb") return read_win_usb(value);
    return std::unexpected(fmt::format(
        "unknown variant `{}`, expected one of `tcp`, `usb`, `cups`, `winUsb`",
        decode::excerpt(type)));
}

}  // namespace quor::printer
