// execute_graphql_query end to end: the proxy request, the query log block,
// and answers passed back whatever their status.

#include "support/back_office_invoke.hpp"
#include "support/loopback_http_server.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace quor::test;
using nlohmann::json;

namespace {

// The exact text expected for products_params, odd spacing included, since the tests compare it
// byte for byte. The where operator becomes the deleted condition and the limit stays outside the
// where; the products_aggregate part repeats the businessId condition alone, without deleted or
// limit.
const std::string kQuery =
    "query getProducts ($businessId: String!, $deleted: Boolean!) { products(where:{deleted: { "
    "_eq: $deleted }, "
    "businessId: {_eq: $businessId} } ,limit: 5) { id title } "
    "products_aggregate(where:{businessId: {_eq: "
    "$businessId}}) { aggregate { count } } }";

// One where filter and one limit, so both kinds of operator are covered.
// FilterWithoutValueAnswersAFailureAndSendsNothing relies on the where filter being at index 0.
json products_params() {
    return {{"queryName", "getProducts"},
            {"tableName", "products"},
            {"fields", {"id", "title"}},
            {"operators",
             {{{"operator", "where"},
               {"fieldName", "deleted"},
               {"operation", "_eq"},
               {"variableName", "$deleted"},
               {"variableValue", false}},
              {{"operator", "limit"}, {"variableValue", 5}}}},
            {"variables", {{"deleted", false}, {"businessId", "biz-9"}}},
            {"hasBusiness", true},
            {"hasPagination", true}};
}

// Entries of extra go in last and replace whole top-level keys: an extra params would displace
// products_params, not merge with it. To change part of params, a test edits the returned value.
json call_args(const LoopbackHttpServer& server, json extra = json::object()) {
    json args = {{"params", products_params()},
                 {"boUrl", server.url("/api/hproxy")},
                 {"environment", "production"}};
    args.update(extra);
    return args;
}

// What the command prints before its envelope once the query has been built; tests not concerned
// with it read only the last line.
std::string log_block() {
    return "------ QUERY START ------\n" + kQuery + "\n------ QUERY END ------\n";
}

}  // namespace

// The token comes from the settings store, while the business id is also passed as an argument.
// The unknown argument extra is ignored: it shows up neither in the body nor as an error.
TEST(GraphqlCommand, PostsTheQueryWithItsHeadersAndLogsIt) {
    LoopbackHttpServer server;
    server.respond_with(CannedResponse::json(
        200, R"({"data":{"products":[],"products_aggregate":{"aggregate":{"count":0}}}})"));
    SettingsFile store(json{{"token", "tok-123"}, {"businessId", "biz-9"}});

    auto result = invoke_direct(
        "execute_graphql_query",
        call_args(server, {{"businessId", "biz-9"}, {"searchQuery", "ana"}, {"extra", 1}}), &store);
    EXPECT_EQ(
        result.out,
        log_block() +
            R"({"error":null,"result":{"data":{"data":{"products":[],"products_aggregate":{"aggregate":{"count":0}}}}}})"
            "\n");
    ASSERT_EQ(server.request_count(), 1u);
    auto request = server.requests()[0];
    EXPECT_EQ(request.head.substr(0, request.head.find("\r\n")), "POST /api/hproxy HTTP/1.1");
    // The headers are compared as a whole, so one more or one less fails the test.
    WireHeaders expected = {{"Host", "127.0.0.1:" + std::to_string(server.port())},
                            {"Accept", "*/*"},
                            {"Content-Type", "application/json"},
                            {"x-env", "production"},
                            {"Authorization", "Bearer tok-123"},
                            {"Content-Length", std::to_string(request.body.size())}};
    EXPECT_EQ(request.headers, expected);  // no businessid header: the id travels in the body
    // dump() writes object keys in sorted order, so this pins the bytes: deleted comes after
    // businessId although products_params gives it first.
    EXPECT_EQ(request.body, json({{"business_id", "biz-9"},
                                  {"environment", "production"},
                                  {"query", kQuery},
                                  {"query_name", "getProducts"},
                                  {"search_query", "ana"},
                                  {"variables", {{"businessId", "biz-9"}, {"deleted", false}}}})
                                .dump());
    EXPECT_TRUE(
        request.body.starts_with(R"({"business_id":"biz-9","environment":"production","query":)"));
}

// A null businessId and an absent searchQuery both travel as empty strings instead of being left
// out. hasPagination has no effect on the request: the two bodies are equal byte for byte.
TEST(GraphqlCommand, AbsentOptionalArgumentsAndPaginationFlag) {
    LoopbackHttpServer server;
    SettingsFile store(json{{"token", "t"}});
    json without_pagination = call_args(server, {{"businessId", nullptr}});
    without_pagination["params"]["hasPagination"] = false;
    without_pagination["params"]["variables"] = {{"b", 1}, {"a", nullptr}};
    invoke_direct("execute_graphql_query", without_pagination, &store);
    without_pagination["params"]["hasPagination"] = true;
    invoke_direct("execute_graphql_query", without_pagination, &store);

    ASSERT_EQ(server.request_count(), 2u);
    auto requests = server.requests();
    EXPECT_EQ(requests[0].body, requests[1].body);
    json body = json::parse(requests[0].body);
    EXPECT_EQ(body["business_id"], "");
    EXPECT_EQ(body["search_query"], "");
    // A null variable is kept, not dropped, and the keys are sorted. The last brace closes the
    // body, so variables is its last key.
    EXPECT_TRUE(requests[0].body.ends_with(R"("variables":{"a":null,"b":1}})"));
}

// The status does not decide the outcome: 400 and 401 with JSON bodies come back as data with a
// null error. What fails is a body that is not JSON, such as an empty one under 200, and then the
// status is passed on in the error.
TEST(GraphqlCommand, AnswersWhateverTheStatus) {
    LoopbackHttpServer server;
    SettingsFile store(json{{"token", "t"}});
    struct Case {
        CannedResponse response;
        std::string envelope;
    };
    const std::vector<Case> cases = {
        {CannedResponse::json(400, R"({"errors":[{"message":"x"}]})"),
         R"({"error":null,"result":{"data":{"errors":[{"message":"x"}]}}})"},
        {CannedResponse::json(401, R"({"message":"Unauthorized"})"),
         R"({"error":null,"result":{"data":{"message":"Unauthorized"}}})"},
        {CannedResponse::text(502, "Bad gateway"),
         R"({"error":{"message":"HTTP request failed: error decoding response body","kind":"invalid_answer","status":502},"result":null})"},
        {CannedResponse::json(200, ""),
         R"({"error":{"message":"HTTP request failed: error decoding response body","kind":"invalid_answer","status":200},"result":null})"},
    };
    for (const auto& c : cases) {
        server.respond_with(c.response);
        EXPECT_EQ(invoke_direct("execute_graphql_query", call_args(server), &store).last_line(),
                  c.envelope);
    }
}

// The log block is in both outputs, so the query is built and logged before the missing login
// stops the call. A store without a token and no store at all give different messages.
TEST(GraphqlCommand, WithoutALoginTheQueryIsLoggedAndNothingIsSent) {
    LoopbackHttpServer server;
    SettingsFile no_token(json{{"businessId", "biz-9"}});
    auto missing_token = invoke_direct("execute_graphql_query", call_args(server), &no_token);
    EXPECT_EQ(missing_token.out,
              log_block() +
                  R"({"error":{"message":"Token not found: Token not found","kind":"refused_by_program"},"result":null})"
                  "\n");
    auto missing_store = invoke_direct("execute_graphql_query", call_args(server));
    EXPECT_EQ(missing_store.out,
              log_block() +
                  R"({"error":{"message":"Store not found: Store not found","kind":"refused_by_program"},"result":null})"
                  "\n");
    EXPECT_EQ(server.request_count(), 0u);
}

TEST(GraphqlCommand, TheTokenIsNotSentOverPlainHttpToAnotherMachine) {
    SettingsFile store(json{{"token", "secret-token"}});
    json args = {{"params", products_params()},
                 {"boUrl", "http://192.0.2.1/api/hproxy"},
                 {"environment", "production"}};
    auto result = invoke_direct("execute_graphql_query", args, &store);
    EXPECT_EQ(
        result.last_line(),
        R"({"error":{"message":"HTTP request failed: the login is sent only over https or to this machine, not to http://192.0.2.1/api/hproxy","kind":"refused_by_program"},"result":null})");
    EXPECT_EQ(result.out.find("secret-token"), std::string::npos);
    EXPECT_EQ(result.err.find("secret-token"), std::string::npos);
}

TEST(GraphqlCommand, FilterWithoutValueAnswersAFailureAndSendsNothing) {
    LoopbackHttpServer server;
    SettingsFile store(json{{"token", "t"}});
    json args = call_args(server);
    args["params"]["operators"][0].erase("variableValue");
    // The output is the envelope alone, with no log block, so the filter is checked before
    // anything is logged. The arguments could be read, so this is a failure answer with exit
    // status 0, not a rejection.
    auto result = invoke_direct("execute_graphql_query", args, &store);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(
        result.out,
        R"({"error":{"message":"Invalid query: the where filter on \"deleted\" has no variableValue","kind":"invalid_args"},"result":null})"
        "\n");
    EXPECT_EQ(server.request_count(), 0u);
}

// params lacks required fields, so the command never gets to its query: exit status 2, a plain
// message instead of an envelope, and no log block. No server is needed.
TEST(GraphqlCommand, UnreadableParamsAreRejectedByTheBridge) {
    json args = {{"params", {{"queryName", "q"}}},
                 {"boUrl", "http://127.0.0.1:1/"},
                 {"environment", "production"}};
    auto result = invoke_direct("execute_graphql_query", args);
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_EQ(
        result.last_line(),
        "invalid args `params` for command `execute_graphql_query`: missing field `tableName`");
    EXPECT_EQ(result.out.find("QUERY START"), std::string::npos);
}
