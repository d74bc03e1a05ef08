#include "graphql/query_params.hpp"

#include "app/json_record.hpp"

namespace quor {

using nlohmann::json;

namespace {

decode::Result<json> variables_map(const json& value) {
    if (!value.is_object()) return std::unexpected(decode::invalid_type(value, "a map"));
    return value;
}

}  // namespace

decode::Result<Operator> decode_operator(const json& value) {
    QUOR_TRY(json record, decode::record_members(value, "Operator",
                                                 {"fieldName", "operation", "variableName",
                                                  "variableValue", "operator", "type", "value"}));
    Operator op;
    QUOR_TRY(op.field_name, decode::optional_field(record, "fieldName", decode::text));
    QUOR_TRY(op.operation, decode::optional_field(record, "operation", decode::text));
    QUOR_TRY(op.variable_name, decode::optional_field(record, "variableName", decode::text));
    QUOR_TRY(op.variable_value, decode::optional_field(record, "variableValue", decode::any));
    QUOR_TRY(op.kind, decode::field(record, "operator", decode::text));
    QUOR_TRY(op.type, decode::optional_field(record, "type", decode::text));
    QUOR_TRY(op.value, decode::optional_field(record, "value", decode::text));
    return op;
}

decode::Result<QueryParams> decode_query_params(const json& value) {
    QUOR_TRY(json record, decode::record_members(value, "QueryParams",
                                                 {"queryName", "tableName", "fields", "operators",
                                                  "variables", "hasBusiness", "hasPagination"}));
    QueryParams params;
    QUOR_TRY(params.query_name, decode::field(record, "queryName", decode::text));
    QUOR_TRY(params.table_name, decode::field(record, "tableName", decode::text));
    QUOR_TRY(params.fields, decode::field(record, "fields", [](const json& v) {
                 return decode::list(v, decode::text);
             }));
    QUOR_TRY(params.operators, decode::field(record, "operators", [](const json& v) {
                 return decode::list(v, decode_operator);
             }));
    QUOR_TRY(params.variables, decode::field(record, "variables", variables_map));
    QUOR_TRY(params.has_business, decode::field(record, "hasBusiness", decode::boolean));
    QUOR_TRY(params.has_pagination, decode::field(record, "hasPagination", decode::boolean));
    return params;
}

}  // namespace quor
