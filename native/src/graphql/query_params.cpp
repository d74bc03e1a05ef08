/*
 * Decodes the JSON that describes a GraphQL read into QueryParams and its Operator entries. Each
 * record has a static table that pairs a JSON key with a member and the decoder for its value, and
 * read_record works from that table and a shape sized to it. Decoding nests: the operators list
 * runs decode_operator on its entries.
 */
#include "graphql/query_params.hpp"

#include "app/json_record.hpp"

namespace quor {

using nlohmann::json;
using records::field;

namespace {

decode::Result<json> variables_map(const json& value) {
    // An array, a text or null is refused; an empty object passes, and the values inside are not
    // looked at here.
    if (!value.is_object()) return std::unexpected(decode::invalid_type(value, "a map"));
    return value;
}

}  // namespace

decode::Result<Operator> decode_operator(const json& value) {
    using T = Operator;
    // Built on the first call and then reused. Keep the order in step with the struct: a record
    // sent as an array has no keys to go by.
    static const records::Field<T> fields[] = {
        field("fieldName", &T::field_name, decode::text),
        field("operation", &T::operation, decode::text),
        field("variableName", &T::variable_name, decode::text),
        field("variableValue", &T::variable_value, decode::any),
        field("operator", &T::kind, decode::text),
        field("type", &T::type, decode::text),
        field("value", &T::value, decode::text),
    };
    static const records::Shape shape = records::exact_struct_shape("Operator", std::size(fields));
    return records::read_record<T>(value, shape, fields);
}

decode::Result<QueryParams> decode_query_params(const json& value) {
    using T = QueryParams;
    static const records::Field<T> fields[] = {
        field("queryName", &T::query_name, decode::text),
        field("tableName", &T::table_name, decode::text),
        field("fields", &T::fields, records::list_of(decode::text)),
        field("operators", &T::operators, records::list_of(decode_operator)),
        field("variables", &T::variables, variables_map),
        field("hasBusiness", &T::has_business, decode::boolean),
        field("hasPagination", &T::has_pagination, decode::boolean),
    };
    static const records::Shape shape =
        records::exact_struct_shape("QueryParams", std::size(fields));
    return records::read_record<T>(value, shape, fields);
}

}  // namespace quor
