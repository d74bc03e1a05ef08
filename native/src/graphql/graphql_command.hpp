#pragma once
// execute_graphql_query: builds the query text from the page's description and
// posts it with its variables to the back-office GraphQL proxy. The proxy's
// JSON answer is returned whatever the HTTP status: the page reads GraphQL
// errors itself.

#include "app/app_error.hpp"
#include "app/command_table.hpp"
#include "graphql/query_params.hpp"
#include "http/http_client.hpp"

#include <nlohmann/json.hpp>

#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace quor {

void register_graphql_commands(CommandTable& table);

// The proxy's request body; its keys go out in ascending order.
nlohmann::json graphql_request_body(const QueryParams& params, const std::string& query,
                                    const std::string& environment,
                                    const std::optional<std::string>& business_id,
                                    const std::optional<std::string>& search_query);

// A query only reads, and may be sent again on a fresh connection when its
// kept one died before any answer; a mutation (or subscription) is a write,
// sent once. The builder writes only queries.
HttpRequest::Effect graphql_effect(std::string_view document);

// Posts a request body to the proxy with the stored token and "x-env", as a
// read or a write by its "query" document.
std::expected<nlohmann::json, AppError> send_graphql(const App& app, const std::string& url,
                                                     const std::string& environment,
                                                     const nlohmann::json& body);

}  // namespace quor
