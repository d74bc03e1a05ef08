#include "proxy/public_fetch_command.hpp"

#include "app/command_args.hpp"
#include "http/json_envelope.hpp"
#include "http/request_functions.hpp"
#include "http/response_rule.hpp"

namespace quor {

using nlohmann::json;

namespace {

std::expected<json, AppError> fetch_public(const App& app, const std::string& url) {
    HttpRequest request;
    request.url = url;
    request.headers = {{"Content-Type", "application/json"}};
    auto response = send_request(app, request);
    if (!response) return std::unexpected(std::move(response).error());
    return json_body_any_status(*response);
}

// Only "url" is read: keys such as "method" and "body" are ignored, so the
// call stays a plain GET.
CommandOutcome fetch_veltrum_public(const App& app, const json& raw) {
    CommandArgs args("fetch_veltrum_public", raw);
    QUOR_TRY(auto url, args.required("url", decode::text));
    return json_envelope(fetch_public(app, url));
}

}  // namespace

void register_proxy_commands(CommandTable& table) {
    table.add("fetch_veltrum_public", CommandKind::Async, fetch_veltrum_public);
}

}  // namespace quor
