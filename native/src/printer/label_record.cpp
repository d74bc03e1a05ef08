/*
 * Decodes the JSON of a label run into its structs, or returns a text saying why it could not.
 * read_label_print_request is the outer reader: its field table applies read_label_data to the
 * entries of labels and read_label_size to labelSize. A table row ties a JSON key to a struct
 * member and to the decoder for its value, so a new field needs both a member and a row.
 */
#include "printer/label_record.hpp"

#include "app/json_record.hpp"

namespace quor::printer {

using namespace records;
using nlohmann::json;

decode::Result<LabelSize> read_label_size(const json& value) {
    auto by_name = [](const json& name) -> decode::Result<LabelSize> {
        // get_ref throws on anything but a string, so the callers pass either a string value or a
        // key turned into one.
        const std::string& text = name.get_ref<const std::string&>();
        if (text == "small") return LabelSize::Small;
        if (text == "medium") return LabelSize::Medium;
        if (text == "large") return LabelSize::Large;
        return std::unexpected(fmt::format(
            "unknown variant `{}`, expected one of `small`, `medium`, `large`",
            decode::excerpt(text)));
    };
    if (value.is_string()) return by_name(value);
    if (value.is_object()) {
        // {"large": null}: an enumeration value written as a one-entry map.
        if (value.size() != 1)
            return std::unexpected(decode::invalid_value(value, "map with a single key"));
        // The check above also rules out an empty object, so begin() points at a real entry. The
        // name is judged before the value: {"huge": 1} is reported as an unknown variant, not as a
        // wrong type.
        auto entry = value.begin();
        auto size = by_name(json(entry.key()));
        if (!size) return size;
        if (!entry.value().is_null())
            return std::unexpected(decode::invalid_type(entry.value(), "unit variant"));
        return size;
    }
    return std::unexpected(decode::invalid_type(value, "string or map"));
}

decode::Result<LabelData> read_label_data(const json& value) {
    using T = LabelData;
    // Static, so the table is built on the first call and reused for later labels.
    static const Field<T> fields[] = {
        field("productName", &T::productName, decode::text),
        field("variant", &T::variant, decode::text),
        field("barcode", &T::barcode, decode::text),
        field("sku", &T::sku, decode::text),
        field("price", &T::price, decode::number),
        field("qrData", &T::qrData, decode::text),
        field("unitPrice", &T::unitPrice, decode::number),
        field("unitType", &T::unitType, decode::text),
        field("businessName", &T::businessName, decode::text),
        field("businessAddress", &T::businessAddress, decode::text),
    };
    static const Shape shape = struct_shape("LabelData", std::size(fields));
    return read_record<T>(value, shape, fields);
}

decode::Result<LabelPrintRequest> read_label_print_request(const json& value) {
    using T = LabelPrintRequest;
    static const Field<T> fields[] = {
        field("labels", &T::labels, list_of(read_label_data)),
        field("copiesPerLabel", &T::copiesPerLabel, decode::u32),
        field("labelSize", &T::labelSize, read_label_size, Presence::Defaulted),
    };
    static const Shape shape = struct_shape("LabelPrintRequest", std::size(fields));
    return read_record<T>(value, shape, fields);
}

}  // namespace quor::printer
