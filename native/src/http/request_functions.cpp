/*
 * Turns a REST call into one request on the shared client and its answer into a JSON value or an
 * AppError. The api_ functions differ only in what they hand to exchange: api_get puts its params
 * into the URL first, while post, put and patch write their body as JSON text. exchange adds the
 * headers, sends through send_request and leaves the answer to handle_response. No state is kept
 * between calls, so an error at either step goes straight back to the caller.
 */
#include "http/request_functions.hpp"

#include "app/command_response.hpp"
#include "http/response_rule.hpp"

namespace quor {

using nlohmann::json;

namespace {

std::expected<json, AppError> exchange(const App& app, std::string method, std::string url,
                                       std::optional<std::string> body,
                                       const OptionalHeaders& headers) {
    HttpRequest request;
    request.method = std::move(method);
    // The headers are worked out from the URL, so this must come before the next line moves the
    // URL away.
    request.headers = standard_headers(app, url, headers);
    request.url = std::move(url);
    request.body = std::move(body);
    auto response = send_request(app, request);
    // Only a failed transfer ends here; an answer with an error status is still a response and is
    // judged by handle_response.
    if (!response) return std::unexpected(std::move(response).error());
    return handle_response(*response);
}

// A missing body and an explicit JSON null both go out as {}.
std::string json_body(const OptionalJson& body) {
    return body && !body->is_null() ? dump_compact(*body) : std::string("{}");
}

// A text is taken out as it is, because dump() would put it in quotes.
std::string query_value(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump();  // true, false, digits, or the shortest round-trip fraction
}

}  // namespace

std::string form_urlencode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // The bytes are read as unsigned: a negative char would give an index outside the hex table.
    // Text beyond ASCII is escaped byte by byte, so "é" in UTF-8 (C3 A9) becomes %C3%A9.
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '*' || c == '-' || c == '.' || c == '_') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0f];
        }
    }
    return out;
}

std::string apply_query_params(std::string_view url, const OptionalJson& params) {
    if (!params || !params->is_object()) return std::string(url);
    std::string pairs;
    for (const auto& [key, value] : params->items()) {  // a json object iterates in key order
        if (value.is_null() || value.is_array() || value.is_object()) continue;
        if (!pairs.empty()) pairs += '&';
        pairs += form_urlencode(key) + '=' + form_urlencode(query_value(value));
    }
    // An object with nothing but skipped values leaves the URL untouched, without a stray "?".
    if (pairs.empty()) return std::string(url);
    // The query goes before a fragment, after any query the URL already has.
    std::string_view fragment;
    // Both views point into the caller's text, so shortening url leaves fragment intact. With
    // {"b":2}, "/a?x=1#top" becomes "/a?x=1&b=2#top".
    if (auto hash = url.find('#'); hash != std::string_view::npos) {
        fragment = url.substr(hash);
        url = url.substr(0, hash);
    }
    std::string out(url);
    auto mark = out.find('?');
    // A URL that already ends in "?" or "&" gets no second separator: "/a?" and "/a?x=1&" take the
    // pairs directly.
    if (mark == std::string::npos)
        out += '?';
    else if (mark + 1 < out.size() && out.back() != '&')
        out += '&';
    return out + pairs + std::string(fragment);
}

std::expected<HttpResponse, AppError> send_request(const App& app, const HttpRequest& request) {
    auto response = app.http()->send(request);
    if (!response) {
        HttpError error = std::move(response).error();
        return std::unexpected(
            AppError::http_request(std::move(error.message), error.kind, error.status));
    }
    return std::move(*response);
}

std::expected<json, AppError> api_get(const App& app, std::string_view url,
                                      const OptionalJson& params, const OptionalHeaders& headers) {
    return exchange(app, "GET", apply_query_params(url, params), std::nullopt, headers);
}

std::expected<json, AppError> api_post(const App& app, std::string_view url,
                                       const OptionalJson& body, const OptionalHeaders& headers) {
    return exchange(app, "POST", std::string(url), json_body(body), headers);
}

std::expected<json, AppError> api_without_body(const App& app, std::string method,
                                               std::string_view url,
                                               const OptionalHeaders& headers) {
    return exchange(app, std::move(method), std::string(url), std::nullopt, headers);
}

std::expected<json, AppError> api_put(const App& app, std::string_view url,
                                      const OptionalJson& body, const OptionalHeaders& headers) {
    return exchange(app, "PUT", std::string(url), json_body(body), headers);
}

std::expected<json, AppError> api_patch(const App& app, std::string_view url,
                                        const OptionalJson& body, const OptionalHeaders& headers) {
    return exchange(app, "PATCH", std::string(url), json_body(body), headers);
}

std::expected<json, AppError> api_delete(const App& app, std::string_view url,
                                         const OptionalHeaders& headers) {
    return exchange(app, "DELETE", std::string(url), std::nullopt, headers);
}

}  // namespace quor
