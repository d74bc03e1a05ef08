#pragma once
// One request function per HTTP method for the REST commands: the URL exactly
// as the caller gives it, query pairs or a JSON body, the standard headers, and
// the answer rule of handle_response. Nothing is retried and nothing is kept.

#include "app/app_error.hpp"
#include "app/app_services.hpp"
#include "http/credentials.hpp"
#include "http/http_client.hpp"

#include <nlohmann/json.hpp>

#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace quor {

using OptionalJson = std::optional<nlohmann::json>;
using OptionalHeaders = std::optional<CallerHeaders>;

// application/x-www-form-urlencoded form of one key or value.
std::string form_urlencode(std::string_view text);

// The entries of a params object, in ascending key order, appended to the
// URL's query: booleans and numbers as their JSON text, texts as they are;
// null, array and object values are left out. Anything but an object adds
// nothing.
std::string apply_query_params(std::string_view url, const OptionalJson& params);

// Sends with the shared client; a failure of the client is HttpRequest.
std::expected<HttpResponse, AppError> send_request(const App& app, const HttpRequest& request);

std::expected<nlohmann::json, AppError> api_get(const App& app, std::string_view url,
                                                const OptionalJson& params,
                                                const OptionalHeaders& headers);
// The body, or {} when there is none, goes out as JSON with its keys in
// ascending byte order.
std::expected<nlohmann::json, AppError> api_post(const App& app, std::string_view url,
                                                 const OptionalJson& body,
                                                 const OptionalHeaders& headers);
std::expected<nlohmann::json, AppError> api_put(const App& app, std::string_view url,
                                                const OptionalJson& body,
                                                const OptionalHeaders& headers);
std::expected<nlohmann::json, AppError> api_patch(const App& app, std::string_view url,
                                                  const OptionalJson& body,
                                                  const OptionalHeaders& headers);
// A POST, PUT or PATCH with no body at all (not even {}), for the calls
// whose service is to receive none.
std::expected<nlohmann::json, AppError> api_without_body(const App& app, std::string method,
                                                         std::string_view url,
                                                         const OptionalHeaders& headers);
// No query and no body.
std::expected<nlohmann::json, AppError> api_delete(const App& app, std::string_view url,
                                                   const OptionalHeaders& headers);

}  // namespace quor
