#pragma once
// rest_get, rest_post, rest_put, rest_patch, rest_delete and http_request:
// REST calls to the back office with the stored token and business id.

#include "app/command_table.hpp"
#include "http/credentials.hpp"

#include <nlohmann/json.hpp>

#include <expected>
#include <string>

namespace quor {

void register_http_commands(CommandTable& table);

// http_request's choice of request function: the method upper-cased in ASCII
// must be GET, POST, PUT, PATCH or DELETE; any other is HttpApi
// "Unsupported HTTP method: {method as given}" (a long one cut after 200
// characters), of the kind invalid_args. params become the query of a
// GET, the body of POST, PUT and PATCH, and are dropped for DELETE.
std::expected<nlohmann::json, AppError> http_request(const App& app, const std::string& method,
                                                     const std::string& url,
                                                     const std::optional<nlohmann::json>& params,
                                                     const std::optional<CallerHeaders>& headers);

}  // namespace quor
