#include "http/rest_commands.hpp"

#include "app/command_args.hpp"
#include "http/header_checks.hpp"
#include "http/json_envelope.hpp"
#include "http/request_functions.hpp"
#include "http/response_rule.hpp"

namespace quor {

using nlohmann::json;

namespace {

using WithJson = std::expected<json, AppError> (*)(const App&, std::string_view,
                                                   const OptionalJson&, const OptionalHeaders&);

// rest_get (its "params" become query pairs) and rest_post, rest_put and
// rest_patch (their "body") differ only in the key and the request function.
CommandBody url_json_headers_command(std::string name, std::string json_key, WithJson send) {
    return [name = std::move(name), json_key = std::move(json_key), send](
               const App& app, const json& raw) -> CommandOutcome {
        CommandArgs args(name, raw);
        QUOR_TRY(auto url, args.required("url", decode::text));
        QUOR_TRY(auto value, args.optional(json_key, decode::any));
        QUOR_TRY(auto headers, args.optional("headers", decode::text_map));
        return json_envelope(send(app, url, value, headers));
    };
}

// rest_post, rest_put and rest_patch with "withoutBody": true send no body at
// all, where a missing "body" would go out as {}.
CommandBody body_command(std::string name, std::string method, WithJson send) {
    return [name, method = std::move(method), with_json = url_json_headers_command(name, "body", send)](
               const App& app, const json& raw) -> CommandOutcome {
        CommandArgs args(name, raw);
        QUOR_TRY(auto without_body, args.optional("withoutBody", decode::boolean));
        if (!without_body.value_or(false)) return with_json(app, raw);
        QUOR_TRY(auto url, args.required("url", decode::text));
        QUOR_TRY(auto headers, args.optional("headers", decode::text_map));
        return json_envelope(api_without_body(app, method, url, headers));
    };
}

CommandOutcome rest_delete(const App& app, const json& raw) {
    CommandArgs args("rest_delete", raw);
    QUOR_TRY(auto url, args.required("url", decode::text));
    QUOR_TRY(auto headers, args.optional("headers", decode::text_map));
    return json_envelope(api_delete(app, url, headers));
}

// http_request and http_exchange both name a method, a URL and headers; what
// goes with them has a key of its own ("params", "body").
struct MethodCall {
    std::string method;
    std::string url;
    std::optional<CallerHeaders> headers;
};

decode::Result<MethodCall> read_method_call(const CommandArgs& args) {
    QUOR_TRY(auto method, args.required("method", decode::text));
    QUOR_TRY(auto url, args.required("url", decode::text));
    QUOR_TRY(auto headers, args.optional("headers", decode::text_map));
    return MethodCall{std::move(method), std::move(url), std::move(headers)};
}

CommandOutcome http_request_command(const App& app, const json& raw) {
    CommandArgs args("http_request", raw);
    QUOR_TRY(auto call, read_method_call(args));
    QUOR_TRY(auto params, args.optional("params", decode::any));
    return json_envelope(http_request(app, call.method, call.url, params, call.headers));
}

// http_exchange: one request exactly as the page built it, its headers only
// (the page decides where its credentials go), answered {status, body}
// whatever the status: the body parsed when it is JSON, else its text. The
// page's core client sends its writes this way; like every write of the
// shared client, it goes on a connection of its own and is sent once.
CommandOutcome http_exchange_command(const App& app, const json& raw) {
    CommandArgs args("http_exchange", raw);
    QUOR_TRY(auto call, read_method_call(args));
    QUOR_TRY(auto body, args.optional("body", decode::text));
    const std::string& method = call.method;
    if (method != "POST" && method != "PUT" && method != "PATCH" && method != "DELETE")
        return failure_envelope(AppError::unsupported_method(method));
    HttpRequest request;
    request.method = method;
    request.url = call.url;
    // The page's credentials too travel only over https or to this machine,
    // whatever the letter case or the blanks around their names.
    bool may_carry = may_carry_credentials(call.url);
    for (const auto& [name, value] : call.headers.value_or(CallerHeaders{}))
        if (may_carry || (!header_name_equals(name, "Authorization") &&
                          !header_name_equals(name, "businessid")))
            set_header(request.headers, name, value);
    request.body = std::move(body);
    auto response = send_request(app, request);
    if (!response) return failure_envelope(response.error());
    json answer = json::object();
    answer["status"] = response->status;
    answer["body"] = answer_body(response->body);
    return json_envelope(answer);
}

}  // namespace

std::expected<json, AppError> http_request(const App& app, const std::string& method,
                                           const std::string& url,
                                           const std::optional<json>& params,
                                           const std::optional<CallerHeaders>& headers) {
    std::string upper = method;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (upper == "GET") return api_get(app, url, params, headers);
    if (upper == "POST") return api_post(app, url, params, headers);
    if (upper == "PUT") return api_put(app, url, params, headers);
    if (upper == "PATCH") return api_patch(app, url, params, headers);
    if (upper == "DELETE") return api_delete(app, url, headers);
    return std::unexpected(AppError::unsupported_method(method));
}

void register_http_commands(CommandTable& table) {
    table.add("rest_get", CommandKind::Async,
              url_json_headers_command("rest_get", "params", api_get));
    table.add("rest_post", CommandKind::Async,
              body_command("rest_post", "POST", api_post));
    table.add("rest_put", CommandKind::Async,
              body_command("rest_put", "PUT", api_put));
    table.add("rest_patch", CommandKind::Async,
              body_command("rest_patch", "PATCH", api_patch));
    table.add("rest_delete", CommandKind::Async, rest_delete);
    table.add("http_request", CommandKind::Async, http_request_command);
    table.add("http_exchange", CommandKind::Async, http_exchange_command);
}

}  // namespace quor
