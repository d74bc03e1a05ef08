#pragma once
// execute_graphql_query: builds the query text from the page's description and
// posts it with its variables to the back-office GraphQL proxy. The proxy's
// JSON answer is returned whatever the HTTP status: the page reads GraphQL
// errors itself.

#include "app/command_table.hpp"
#include "graphql/query_params.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace quor {

void register_graphql_commands(CommandTable& table);

// The proxy's request body; its keys go out in ascending order.
nlohmann::json graphql_request_body(const QueryParams& params, const std::string& query,
                                    const std::string& environment,
                                    const std::optional<std::string>& business_id,
                                    const std::optional<std::string>& search_query);

}  // namespace quor
