#pragma once
// A POST of a JSON body with the stored token, for the commands that need the
// token and leave the HTTP status to the page (GraphQL proxy, notification
// acknowledgement). Headers go out in this order: Content-Type, the extra
// headers, Authorization.

#include "app/app_error.hpp"
#include "app/app_services.hpp"
#include "http/http_client.hpp"

#include <nlohmann/json.hpp>

#include <expected>
#include <string>

namespace quor {

// Fails with the get_token error before anything is sent. The token goes only
// over https or plain http to this machine; any other URL is refused instead
// of sending the request without it, which could only fail later.
// A post is a write unless the caller says it only reads (a GraphQL query).
std::expected<nlohmann::json, AppError> post_with_token(
    const App& app, const std::string& url, const HeaderList& extra_headers,
    const nlohmann::json& body, HttpRequest::Effect effect = HttpRequest::Effect::ByMethod);

// The same request, its answer as the JSON text the program writes
// (json_text_any_status): for answers handed on to the page as they are.
std::expected<std::string, AppError> post_with_token_for_text(
    const App& app, const std::string& url, const HeaderList& extra_headers,
    const nlohmann::json& body, HttpRequest::Effect effect = HttpRequest::Effect::ByMethod);

}  // namespace quor
