#pragma once
// The arguments of a plain GraphQL read, as the page's list hooks send them.

#include <nlohmann/json.hpp>

#include <string>

namespace quor::test {

inline nlohmann::json graphql_read_args(const std::string& bo_url) {
    using nlohmann::json;
    return {{"params",
             {{"queryName", "getItems"},
              {"tableName", "items"},
              {"fields", {"id"}},
              {"operators", json::array()},
              {"variables", json::object()},
              {"hasBusiness", false},
              {"hasPagination", false}}},
            {"boUrl", bo_url},
            {"environment", "production"}};
}

}  // namespace quor::test
