#pragma once
// The page's declarative description of a GraphQL read: QueryParams with its
// Operator entries, as they arrive over the bridge (camelCase keys, other keys
// ignored; either record may also come as an array of its members in order).

#include "app/json_decode.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace quor {

struct Operator {
    std::optional<std::string> field_name;
    std::optional<std::string> operation;
    std::optional<std::string> variable_name;      // written with its "$"
    std::optional<nlohmann::json> variable_value;  // null counts as absent
    std::string kind;  // the "operator" member: "where", "_or", "limit", ...
    std::optional<std::string> type;
    std::optional<std::string> value;  // direction of an order_by entry
};

struct QueryParams {
    std::string query_name;
    std::string table_name;
    std::vector<std::string> fields;
    std::vector<Operator> operators;
    nlohmann::json variables = nlohmann::json::object();
    bool has_business = false;
    bool has_pagination = false;  // read and not used: the page pages with limit and offset
};

decode::Result<Operator> decode_operator(const nlohmann::json& value);
decode::Result<QueryParams> decode_query_params(const nlohmann::json& value);

}  // namespace quor
