#pragma once
// How an answer of the back office becomes a JSON value or an error.

#include "app/app_error.hpp"
#include "http/http_client.hpp"

#include <nlohmann/json.hpp>

#include <expected>
#include <string>
#include <string_view>

namespace quor {

// "HTTP {status} — {message}" (U+2014 between single spaces), or "HTTP {status}"
// when no message is found. The message is, in this order of preference: the
// text elements of the arrays under an object "message" (keys ascending),
// joined by ". "; a text "message"; the whole body as received.
std::string http_status_error_text(long status, std::string_view body);

// What the page is given of an answer's body: its JSON value when it reads as
// JSON, else its text (http_exchange's answer, an error answer's body).
nlohmann::json answer_body(std::string_view body);

// 2xx: the body as JSON (empty or white space: null; not JSON:
// JsonSerialization). Any other status: HttpApi with http_status_error_text,
// the body kept beside it.
std::expected<nlohmann::json, AppError> handle_response(const HttpResponse& response);

// For the commands that leave the status to the page (GraphQL, notification
// acknowledgement, credential-free fetch): the body as JSON whatever the
// status; a body that is not JSON, an empty one included, is HttpRequest
// "error decoding response body".
std::expected<nlohmann::json, AppError> json_body_any_status(const HttpResponse& response);

// The same rule, the body written again as the program writes a value
// (compact_json_text) without reading it into one, every character beyond
// ASCII as its \u escape (the same JSON; the form the page's batch carries):
// the answer's memory is its text, and the response's body is let go as soon
// as it is written again.
std::expected<std::string, AppError> json_text_any_status(HttpResponse response);

}  // namespace quor
