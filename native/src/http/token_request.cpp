/*
 * Sends a JSON body as a POST with the stored token and hands the answer back either parsed or as
 * text. Both public functions go through send_with_token, which fetches the token, checks the URL,
 * then builds and sends the request; they differ only in how they turn the response into a result.
 * A failure in that shared step is passed on unchanged, and no body is read from it.
 */
#include "http/token_request.hpp"

#include "app/command_response.hpp"
#include "app/json_decode.hpp"
#include "http/credentials.hpp"
#include "http/request_functions.hpp"
#include "http/response_rule.hpp"
#include "http/url_parts.hpp"

namespace quor {

namespace {

std::expected<HttpResponse, AppError> send_with_token(const App& app, const std::string& url,
                                                      const HeaderList& extra_headers,
                                                      const nlohmann::json& body,
                                                      HttpRequest::Effect effect) {
    auto token = get_token(app);
    if (!token) return std::unexpected(token.error());
    // This check stands before the request is built, so for a plain http URL that
    // may_carry_credentials turns down no Authorization header is ever made. The error quotes only
    // an excerpt of the URL.
    if (url_scheme(url) == "http" && !may_carry_credentials(url))
        return std::unexpected(AppError::http_request(
            "the login is sent only over https or to this machine, not to " + decode::excerpt(url),
            FailureKind::RefusedByProgram));
    HttpRequest request;
    request.method = "POST";
    request.effect = effect;
    request.url = url;
    request.headers.emplace_back("Content-Type", "application/json");
    // The extra headers are appended as given, with no search for duplicates: a Content-Type among
    // them would stand beside the one above, not replace it.
    request.headers.insert(request.headers.end(), extra_headers.begin(), extra_headers.end());
    request.headers.emplace_back("Authorization", "Bearer " + *token);
    request.body = dump_compact(body);
    return send_request(app, request);
}

}  // namespace

std::expected<nlohmann::json, AppError> post_with_token(const App& app, const std::string& url,
                                                        const HeaderList& extra_headers,
                                                        const nlohmann::json& body,
                                                        HttpRequest::Effect effect) {
    auto response = send_with_token(app, url, extra_headers, body, effect);
    if (!response) return std::unexpected(std::move(response).error());
    return json_body_any_status(*response);
}

std::expected<std::string, AppError> post_with_token_for_text(const App& app, const std::string& url,
                                                              const HeaderList& extra_headers,
                                                              const nlohmann::json& body,
                                                              HttpRequest::Effect effect) {
    auto response = send_with_token(app, url, extra_headers, body, effect);
    if (!response) return std::unexpected(std::move(response).error());
    return json_text_any_status(std::move(*response));
}

}  // namespace quor
