/*
 * Turns the page's arguments into a GraphQL request and sends it with the stored token. The
 * command decodes its arguments, builds the query text, wraps it in the proxy's body, prints it
 * and posts it, handing the answer on as raw text. send_graphql is the other way in, for callers
 * that already have a body and want parsed JSON. Both ask graphql_effect whether the document
 * reads or writes.
 */
#include "graphql/graphql_command.hpp"

#include "app/command_args.hpp"
#include "graphql/query_builder.hpp"
#include "http/json_envelope.hpp"
#include "http/token_request.hpp"

#include <cstdio>
#include <mutex>

namespace quor {

using nlohmann::json;

namespace {

// One block per query, so that calls running side by side do not mix their lines.
void log_query(const std::string& query) {
    // Static, so all calls share one lock; the block is assembled before it is taken, which keeps
    // the locked part to the output alone.
    static std::mutex stdout_lock;
    std::string block = "------ QUERY START ------\n" + query + "\n------ QUERY END ------\n";
    std::lock_guard lock(stdout_lock);
    std::fwrite(block.data(), 1, block.size(), stdout);
    std::fflush(stdout);
}

CommandOutcome execute_graphql_query(const App& app, const json& raw) {
    CommandArgs args("execute_graphql_query", raw);
    QUOR_TRY(auto params, args.required("params", decode_query_params));
    QUOR_TRY(auto bo_url, args.required("boUrl", decode::text));
    QUOR_TRY(auto environment, args.required("environment", decode::text));
    QUOR_TRY(auto business_id, args.optional("businessId", decode::text));
    QUOR_TRY(auto search_query, args.optional("searchQuery", decode::text));

    // A description that cannot be built is reported as invalid arguments, and nothing is printed
    // or sent.
    auto query = build_query_text(params);
    if (!query) return CommandResponse::failure(query.error(), FailureKind::InvalidArgs);
    json body = graphql_request_body(params, *query, environment, business_id, search_query);
    log_query(*query);  // before the token is read: also printed when there is none

    // The answer goes on as text: a whole table read into a value first took
    // eight times its size in the program, and most of a second to write again.
    auto answer = post_with_token_for_text(app, bo_url, {{"x-env", environment}}, body,
                                           graphql_effect(*query));
    if (!answer) return json_envelope(std::unexpected(std::move(answer).error()));
    return CommandResponse::success_raw(std::move(*answer));
}

}  // namespace

HttpRequest::Effect graphql_effect(std::string_view document) {
    // Blanks and commas mean nothing between GraphQL tokens, so they are skipped before the first
    // word is compared. "\n mutation { a }" is a write, while "query { a }", the short form "{ a
    // }" and an empty document are reads.
    std::size_t start = document.find_first_not_of(" \t\r\n,");
    std::string_view rest = start == std::string_view::npos ? "" : document.substr(start);
    return rest.starts_with("mutation") || rest.starts_with("subscription")
               ? HttpRequest::Effect::Write
               : HttpRequest::Effect::Read;
}

std::expected<json, AppError> send_graphql(const App& app, const std::string& url,
                                           const std::string& environment, const json& body) {
    auto query = body.find("query");
    std::string_view document;
    // The view points into body, which outlives the call, so the text is not copied. A missing or
    // non-string "query" leaves the view empty, and the request counts as a read.
    if (query != body.end() && query->is_string()) document = query->get_ref<const std::string&>();
    return post_with_token(app, url, {{"x-env", environment}}, body, graphql_effect(document));
}

json graphql_request_body(const QueryParams& params, const std::string& query,
                          const std::string& environment,
                          const std::optional<std::string>& business_id,
                          const std::optional<std::string>& search_query) {
    // An absent business id or search text goes out as "", so the body has the same six keys every
    // time.
    return json{{"business_id", business_id.value_or("")},
                {"environment", environment},
                {"query", query},
                {"query_name", params.query_name},
                {"search_query", search_query.value_or("")},
                {"variables", params.variables}};
}

void register_graphql_commands(CommandTable& table) {
    table.add("execute_graphql_query", CommandKind::Async, execute_graphql_query);
}

}  // namespace quor
