// The REST commands end to end: quor-invoke against a loopback server that
// records what arrives on the wire.

#include "support/back_office_invoke.hpp"
#include "support/loopback_http_server.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace quor::test;
using nlohmann::json;

namespace {

// Calls commands by name with JSON arguments through invoke_direct and checks two things: the
// bytes a LoopbackHttpServer recorded, and the envelope or rejection text printed on the last
// line. Most tests are tables of cases run in one loop, so a new behaviour usually means a new
// row. The token and business id stored here come back as the Authorization and businessid headers
// of kStandard, so the two constants must change together. Within a test one server serves every
// case: a canned response has to be set before the call it answers, and recorded requests pile up
// unless the loop clears them.
const json kSignedIn = {{"token", "tok-123"}, {"businessId", "biz-9"}};

// The request's headers after Host (its port changes from run to run).
WireHeaders headers_after_host(const RecordedRequest& request) {
    // Order, spelling and repeated names are kept, so a comparison with the result also catches a
    // reordered, recased or doubled header. Only the exact spelling "Host" is dropped.
    WireHeaders out;
    for (const auto& header : request.headers)
        if (header.first != "Host") out.push_back(header);
    return out;
}

// The order is part of the expectation, since the recorded headers are compared as a sequence. The
// last two values are built from kSignedIn: "tok-123" gains the "Bearer " prefix, "biz-9" goes out
// as it is.
const WireHeaders kStandard = {{"Accept", "*/*"},
                               {"Content-Type", "application/json"},
                               {"Authorization", "Bearer tok-123"},
                               {"businessid", "biz-9"}};

// The extra headers go after the standard ones in the order given, so callers must list them in
// wire order: a caller's X-Trace comes before Content-Length.
WireHeaders standard_plus(WireHeaders extra) {
    // Works on a copy, because kStandard is shared by the other rows.
    WireHeaders out = kStandard;
    out.insert(out.end(), extra.begin(), extra.end());
    return out;
}

}  // namespace

// Each row pins a whole request: the first line, the full header sequence after Host, and the
// exact body. Comparing everything means that a stray Content-Length on a request without a body,
// or a body where params should have become a query, fails the row.
TEST(RestCommands, EachCommandSendsItsRequestLineHeadersAndBody) {
    LoopbackHttpServer server;
    SettingsFile store(kSignedIn);
    struct Case {
        std::string name;
        std::string command;
        // nlohmann::json turns a braced list into an object only if every element is a pair that
        // starts with a string. So {{"id", 1}} is an object, while {1, 2} and {1} are arrays,
        // which the array body rows rely on.
        json args;
        std::string request_line;
        WireHeaders headers;
        std::string body;
    };
    const std::string url = server.url("/api/v1/items");
    // Content-Length counts UTF-8 bytes: {"a":{"c":"ñ","d":2},"b":1} has 27 characters but 28
    // bytes, as ñ takes two. In queries a blank becomes + and the two bytes of é become %C3%A9,
    // and pairs follow key order after any query already in the URL. For http_request the method
    // decides where params go: into the query for GET, into the body for POST, PUT and PATCH,
    // nowhere for DELETE. Its case is ignored, so "Post" is sent as POST. withoutBody true wins
    // over a given body.
    const std::vector<Case> cases = {
        {"query pairs in key order; null, array and object left out",
         "rest_get",
         {{"url", url},
          {"params", {{"b", 2}, {"a", true}, {"c", nullptr}, {"d", {1}}, {"s", "x y"}}}},
         "GET /api/v1/items?a=true&b=2&s=x+y HTTP/1.1",
         kStandard,
         ""},
        {"params and headers null: standard headers, no query",
         "rest_get",
         {{"url", url}, {"params", nullptr}, {"headers", nullptr}},
         "GET /api/v1/items HTTP/1.1",
         kStandard,
         ""},
        {"params appended to the URL's own query, fractions and encoding",
         "rest_get",
         {{"url", url + "?page=1"}, {"params", {{"q", "café&co"}, {"ratio", 1.5}, {"off", false}}}},
         "GET /api/v1/items?page=1&off=false&q=caf%C3%A9%26co&ratio=1.5 HTTP/1.1",
         kStandard,
         ""},
        {"JSON body with keys in byte order, caller header after the standard ones",
         "rest_post",
         {{"url", url},
          {"body", {{"b", 1}, {"a", {{"d", 2}, {"c", "ñ"}}}}},
          {"headers", {{"X-Trace", "t1"}}}},
         "POST /api/v1/items HTTP/1.1",
         standard_plus({{"X-Trace", "t1"}, {"Content-Length", "28"}}),
         R"({"a":{"c":"ñ","d":2},"b":1})"},
        {"POST without body sends {}",
         "rest_post",
         {{"url", url}, {"body", nullptr}},
         "POST /api/v1/items HTTP/1.1",
         standard_plus({{"Content-Length", "2"}}),
         "{}"},
        {"PUT with an array body",
         "rest_put",
         {{"url", url}, {"body", {1, 2}}},
         "PUT /api/v1/items HTTP/1.1",
         standard_plus({{"Content-Length", "5"}}),
         "[1,2]"},
        {"PATCH without body sends {}",
         "rest_patch",
         {{"url", url}},
         "PATCH /api/v1/items HTTP/1.1",
         standard_plus({{"Content-Length", "2"}}),
         "{}"},
        {"PUT withoutBody sends no body at all, and no Content-Length",
         "rest_put",
         {{"url", url}, {"body", nullptr}, {"withoutBody", true}},
         "PUT /api/v1/items HTTP/1.1",
         kStandard,
         ""},
        {"POST withoutBody drops a body given beside it",
         "rest_post",
         {{"url", url}, {"body", {{"a", 1}}}, {"withoutBody", true}},
         "POST /api/v1/items HTTP/1.1",
         kStandard,
         ""},
        {"withoutBody false keeps the {} of a missing body",
         "rest_put",
         {{"url", url}, {"withoutBody", false}},
         "PUT /api/v1/items HTTP/1.1",
         standard_plus({{"Content-Length", "2"}}),
         "{}"},
        {"DELETE sends no body",
         "rest_delete",
         {{"url", url + "/7"}},
         "DELETE /api/v1/items/7 HTTP/1.1",
         kStandard,
         ""},
        {"a caller Authorization takes the stored token's place",
         "rest_get",
         {{"url", url},
          {"headers", {{"authorization", "Bearer refresh-1"}, {"BusinessId", "other"}}}},
         "GET /api/v1/items HTTP/1.1",
         {{"Accept", "*/*"},
          {"Content-Type", "application/json"},
          {"authorization", "Bearer refresh-1"},
          {"BusinessId", "other"}},
         ""},
        {"http_request get: params become the query",
         "http_request",
         {{"method", "get"}, {"url", url}, {"params", {{"id", 1}}}},
         "GET /api/v1/items?id=1 HTTP/1.1",
         kStandard,
         ""},
        {"http_request Post: params become the body",
         "http_request",
         {{"method", "Post"}, {"url", url}, {"params", {{"id", 1}}}},
         "POST /api/v1/items HTTP/1.1",
         standard_plus({{"Content-Length", "8"}}),
         R"({"id":1})"},
        {"http_request PUT without params sends {}",
         "http_request",
         {{"method", "PUT"}, {"url", url}},
         "PUT /api/v1/items HTTP/1.1",
         standard_plus({{"Content-Length", "2"}}),
         "{}"},
        {"http_request patch",
         "http_request",
         {{"method", "patch"}, {"url", url}, {"params", {1}}},
         "PATCH /api/v1/items HTTP/1.1",
         standard_plus({{"Content-Length", "3"}}),
         "[1]"},
        {"http_request DELETE drops params: no body, no query",
         "http_request",
         {{"method", "DELETE"}, {"url", url}, {"params", {{"id", 1}}}},
         "DELETE /api/v1/items HTTP/1.1",
         kStandard,
         ""},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message; all rows share the same assertion lines.
        SCOPED_TRACE(c.name);
        // Drops what earlier rows recorded, so that the count of 1 and index 0 below refer to this
        // row's request.
        server.clear();
        auto result = invoke_direct(c.command, c.args, &store);
        // An ASSERT ends the whole test, not just this row, and shows both output streams, since a
        // failed call leaves nothing useful to compare.
        ASSERT_EQ(result.exit_status, 0) << result.out << result.err;
        // No response was set in this test, so this is the envelope for the server's default
        // answer, an empty JSON object.
        EXPECT_EQ(result.last_line(), R"({"error":null,"result":{"data":{}}})");
        // Guards the index on the next line, and also shows that one command makes one request.
        ASSERT_EQ(server.request_count(), 1u);
        auto request = server.requests()[0];
        // The head runs from the request line through the headers; cutting it at the first CR LF
        // leaves the request line alone.
        EXPECT_EQ(request.head.substr(0, request.head.find("\r\n")), c.request_line);
        EXPECT_EQ(headers_after_host(request), c.headers);
        EXPECT_EQ(request.body, c.body);
    }
}

// Maps HTTP answers to printed envelopes. A 2xx gives data, or null when the body is empty or
// blank; other statuses give an error of kind http_status whose message adds a dash and a detail
// if there is one. The expected text is compared as a string, so key order counts: message, kind,
// status and body stand in that order, while keys inside body are sorted.
TEST(RestCommands, AnswersBecomeEnvelopes) {
    LoopbackHttpServer server;
    SettingsFile store(kSignedIn);
    struct Case {
        std::string name;
        CannedResponse response;
        std::string envelope;
    };
    // For the row with field messages, keys are taken as age, email, name. The value of age is a
    // text and not an array, so it is skipped, as is the number 3 under name; the rest is joined
    // with ". " to "inválido. es obligatorio. muy corto". When no text is left, the message quotes
    // the body as received, blanks included, while the body member holds the parsed form without
    // them. An empty message adds no dash, and an empty response body leaves the body member out
    // altogether.
    const std::vector<Case> cases = {
        {"2xx object with keys sorted",
         CannedResponse::json(200, R"({"b":1,"a":[2.5,-3],"é":"x"})"),
         R"({"error":null,"result":{"data":{"a":[2.5,-3],"b":1,"é":"x"}}})"},
        {"204 empty", CannedResponse::json(204, ""), R"({"error":null,"result":{"data":null}})"},
        {"200 white space only", CannedResponse::text(200, "  \n"),
         R"({"error":null,"result":{"data":null}})"},
        {"401 with a text message", CannedResponse::json(401, R"({"message":"Unauthorized"})"),
         R"({"error":{"message":"HTTP API error: HTTP 401 — Unauthorized","kind":"http_status","status":401,"body":{"message":"Unauthorized"}},"result":null})"},
        {"400 with field messages: keys ascending, non-texts left out",
         CannedResponse::json(
             400,
             R"({"message":{"name":["es obligatorio",3,"muy corto"],"age":"x","email":["inválido"]}})"),
         R"({"error":{"message":"HTTP API error: HTTP 400 — inválido. es obligatorio. muy corto","kind":"http_status","status":400,"body":{"message":{"age":"x","email":["inválido"],"name":["es obligatorio",3,"muy corto"]}}},"result":null})"},
        {"400 with a message object but no texts: the whole body",
         CannedResponse::json(400, R"({"message": {"age": "x"}})"),
         R"({"error":{"message":"HTTP API error: HTTP 400 — {\"message\": {\"age\": \"x\"}}","kind":"http_status","status":400,"body":{"message":{"age":"x"}}},"result":null})"},
        {"401 with an empty message", CannedResponse::json(401, R"({"message":""})"),
         R"({"error":{"message":"HTTP API error: HTTP 401","kind":"http_status","status":401,"body":{"message":""}},"result":null})"},
        {"404 with an empty body", CannedResponse::json(404, ""),
         R"({"error":{"message":"HTTP API error: HTTP 404","kind":"http_status","status":404},"result":null})"},
        {"500 plain text", CannedResponse::text(500, "Bad gateway"),
         R"({"error":{"message":"HTTP API error: HTTP 500 — Bad gateway","kind":"http_status","status":500,"body":"Bad gateway"},"result":null})"},
        {"500 with a JSON message",
         CannedResponse::json(500, R"({"message":"Token de autorización no válido"})"),
         R"({"error":{"message":"HTTP API error: HTTP 500 — Token de autorización no válido","kind":"http_status","status":500,"body":{"message":"Token de autorización no válido"}},"result":null})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the call, which gets this response. Requests are not looked at in this
        // test, so nothing is cleared between rows.
        server.respond_with(c.response);
        auto result = invoke_direct("rest_get", {{"url", server.url("/x")}}, &store);
        // An HTTP error status still exits with 0; the failure is told only by the envelope.
        EXPECT_EQ(result.exit_status, 0);
        EXPECT_EQ(result.last_line(), c.envelope);
    }

    // A 200 whose body is not JSON is a failure too. It stands outside the table because only the
    // start of the message is fixed here, not the parser's wording after it.
    server.respond_with(CannedResponse::json(200, "not json"));
    auto not_json = envelope_of(invoke_direct("rest_delete", {{"url", server.url("/x")}}, &store));
    // If the error were null, get would throw on the missing message, and gtest would report that
    // exception as the failure.
    EXPECT_TRUE(
        not_json["error"]["message"].get<std::string>().starts_with("JSON serialization error: "))
        << not_json;
    EXPECT_TRUE(not_json["result"].is_null());
}

// Unlike the rest_ commands, http_exchange reports any answered status as a result holding status
// and body: a 409 or 500 leaves error null. It takes the body as ready-made text and the headers
// from the caller, and adds no stored credentials. An empty answer gives "" as body, where
// rest_get gives null data.
TEST(RestCommands, ExchangeSendsThePageRequestAndAnswersWhateverTheStatus) {
    LoopbackHttpServer server;
    SettingsFile store(kSignedIn);
    struct Case {
        std::string name;
        CannedResponse response;
        json data;
    };
    const std::vector<Case> cases = {
        {"a JSON answer", CannedResponse::json(200, R"({"data":{"id":"st-1"}})"),
         {{"status", 200}, {"body", {{"data", {{"id", "st-1"}}}}}}},
        {"a refusal keeps its body and code",
         CannedResponse::json(409, R"({"errorCode":"DUPLICATE_ITEM","message":"dup"})"),
         {{"status", 409}, {"body", {{"errorCode", "DUPLICATE_ITEM"}, {"message", "dup"}}}}},
        {"a page of markup as its text", CannedResponse::text(500, "Internal <b>Server</b> Error"),
         {{"status", 500}, {"body", "Internal <b>Server</b> Error"}}},
        {"an empty answer", CannedResponse::json(204, ""), {{"status", 204}, {"body", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.respond_with(c.response);
        // The store is passed on purpose although its values must not appear in the request;
        // without it the header checks after the loop would prove nothing.
        auto envelope = envelope_of(invoke_direct(
            "http_exchange",
            {{"method", "PUT"},
             {"url", server.url("/zelv-core/api/v1/ecommerce/stores/st-1")},
             {"body", R"({"name":"Tienda"})"},
             {"headers", {{"Authorization", "Bearer page-token"}, {"Content-Type", "application/json"}}}},
            &store));
        EXPECT_TRUE(envelope["error"].is_null()) << envelope;
        EXPECT_EQ(envelope["result"]["data"], c.data);
    }
    // The loop does not clear the server, so this is the request of the last row. The rows differ
    // only in the response, so one request stands for all.
    auto sent = server.requests().back();
    EXPECT_EQ(sent.method, "PUT");
    EXPECT_EQ(sent.body, R"({"name":"Tienda"})");
    // The page's own headers only: never the stored token or business id beside them.
    EXPECT_EQ(sent.header("Authorization").value_or(""), "Bearer page-token");
    // The count matters beside the value: a lookup by name could return the page's token while a
    // second Authorization header is also on the wire.
    EXPECT_EQ(sent.header_count("Authorization"), 1u);
    EXPECT_EQ(sent.header_count("businessid"), 0u);

    // A server that read the write and hung up: a failure, and the write is not sent again.
    CannedResponse hung_up;
    hung_up.hang_up = true;
    server.respond_with(hung_up);
    // Earlier requests are still recorded, so the check needs the difference. Exactly one more
    // shows both that the POST arrived and that it was not repeated.
    size_t before = server.request_count();
    auto cut = envelope_of(invoke_direct(
        "http_exchange", {{"method", "POST"}, {"url", server.url("/x")}, {"body", "{}"}}, &store));
    EXPECT_TRUE(cut["error"]["message"].get<std::string>().starts_with("HTTP request failed: ")) << cut;
    EXPECT_EQ(server.request_count(), before + 1);

    // The server is still set to hang up, so a GET that was really sent would fail with "HTTP
    // request failed: ". The unsupported method message shows that it was turned down by its
    // method instead.
    auto get = envelope_of(invoke_direct("http_exchange", {{"method", "GET"}, {"url", server.url("/x")}}, &store));
    EXPECT_EQ(get["error"]["message"], "HTTP API error: Unsupported HTTP method: GET") << get;
}

// Covers a failure with no HTTP answer at all: there is no status to report, so the message starts
// with "HTTP request failed: " rather than "HTTP API error: ". No store is passed, as credentials
// play no part.
TEST(RestCommands, RefusedConnectionIsAnHttpRequestFailure) {
    auto url = "http://127.0.0.1:" + std::to_string(refused_port()) + "/x";
    auto envelope = envelope_of(invoke_direct("rest_post", {{"url", url}, {"body", {{"a", 1}}}}));
    EXPECT_TRUE(
        envelope["error"]["message"].get<std::string>().starts_with("HTTP request failed: "))
        << envelope;
    EXPECT_TRUE(envelope["result"].is_null());
}

// Token and business id are judged separately, and a value that is not a text is left out rather
// than converted: 42 and 7 send no header. Empty texts differ: an empty token still sends
// Authorization, an empty business id sends nothing.
TEST(RestCommands, StoredCredentialsAreSentOnlyWhenUsable) {
    LoopbackHttpServer server;
    struct Case {
        std::string name;
        // No value means that no store is passed at all, which differs from a store lacking the
        // keys.
        std::optional<json> settings;
        std::optional<std::string> authorization;
        std::optional<std::string> business;
    };
    const std::vector<Case> cases = {
        {"no store open", std::nullopt, std::nullopt, std::nullopt},
        {"no token, business id set", json{{"businessId", "b1"}}, std::nullopt, "b1"},
        {"token of another kind", json{{"token", 42}, {"businessId", 7}}, std::nullopt,
         std::nullopt},
        {"empty token text is sent as it is", json{{"token", ""}, {"businessId", ""}}, "Bearer",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.clear();
        // Lives for one row, so settings cannot carry over to the next. It is optional because the
        // first row runs without a store, and then a null pointer is passed below.
        std::optional<SettingsFile> store;
        if (c.settings) store.emplace(*c.settings);
        auto result =
            invoke_direct("rest_get", {{"url", server.url("/x")}}, store ? &*store : nullptr);
        EXPECT_EQ(result.last_line(), R"({"error":null,"result":{"data":{}}})");
        ASSERT_EQ(server.request_count(), 1u);
        auto request = server.requests()[0];
        // Both sides are optional, so an empty expectation demands that the header is absent, not
        // merely blank.
        EXPECT_EQ(request.header("Authorization"), c.authorization);
        EXPECT_EQ(request.header("businessid"), c.business);
        // Content-Type does not depend on the credentials and must appear once even when none are
        // sent.
        EXPECT_EQ(request.header_count("Content-Type"), 1u);
        if (c.authorization == "Bearer") {  // the blank after "Bearer" is on the wire
            // Searches the raw head, because header() returns the value as "Bearer" without its
            // trailing blank. The line ends on both sides pin the complete header line.
            EXPECT_NE(request.head.find("\r\nAuthorization: Bearer \r\n"), std::string::npos)
                << request.head;
        }
    }
}

// Bad input must be turned down before a connection carries it. A CR LF inside a header value
// would end that header and let the rest of the value be read as another one, and this holds for
// the stored token as well as for caller headers.
TEST(RestCommands, RefusedBeforeAnythingIsSent) {
    LoopbackHttpServer server;
    SettingsFile store(kSignedIn);
    SettingsFile injected_token(json{{"token", "tok\r\nX-Evil: 1"}});
    struct Case {
        std::string name;
        std::string command;
        json args;
        // Only points to one of the stores above, which are declared first and so outlive the
        // table.
        const SettingsFile* store;
        std::string message;
        // The header rows rely on this default; rows with a bad URL or method name "invalid_args"
        // instead.
        std::string kind = "refused_by_program";
    };
    const std::string url = server.url("/x");
    // Messages name the offending header but not its value, and a name that itself holds a line
    // break is shown as (unprintable). A method is echoed as written: "Get " keeps its blank, and
    // is refused because case is ignored but blanks are not trimmed.
    const std::vector<Case> cases = {
        {"CR LF in a caller header value",
         "rest_get",
         {{"url", url}, {"headers", {{"X-Note", "a\r\nX-Injected: 1"}}}},
         &store,
         "HTTP request failed: invalid header: X-Note"},
        {"LF in a caller header name",
         "rest_post",
         {{"url", url}, {"headers", {{"X\nY", "1"}}}},
         &store,
         "HTTP request failed: invalid header: (unprintable)"},
        {"CR LF in the stored token",
         "rest_get",
         {{"url", url}},
         &injected_token,
         "HTTP request failed: invalid header: Authorization"},
        {"a scheme other than http and https",
         "rest_get",
         {{"url", "file:///etc/passwd"}},
         &store,
         "HTTP request failed: unsupported URL (only http and https): file:///etc/passwd",
         "invalid_args"},
        {"unsupported method, as written",
         "http_request",
         {{"method", "head"}, {"url", url}},
         &store,
         "HTTP API error: Unsupported HTTP method: head",
         "invalid_args"},
        {"a method with a trailing blank",
         "http_request",
         {{"method", "Get "}, {"url", url}},
         &store,
         "HTTP API error: Unsupported HTTP method: Get ",
         "invalid_args"},
        {"an empty method",
         "http_request",
         {{"method", ""}, {"url", url}},
         &store,
         "HTTP API error: Unsupported HTTP method: ",
         "invalid_args"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto envelope = envelope_of(invoke_direct(c.command, c.args, c.store));
        // Compares the entire envelope, so an additional member such as status or body would fail
        // the row; key order does not matter here.
        EXPECT_EQ(envelope, json({{"error", {{"message", c.message}, {"kind", c.kind}}},
                                  {"result", nullptr}}));
    }
    // Checked once after the loop, with no clearing in between, so the zero covers all rows
    // together.
    EXPECT_EQ(server.request_count(), 0u);
}

// Arguments that are missing or of the wrong type do not reach the envelope stage: the exit status
// is 2 and the last line is plain text naming the argument and the command.
TEST(RestCommands, UnreadableArgumentsAreRejectedByTheBridge) {
    struct Case {
        std::string command;
        json args;
        std::string rejection;
    };
    // json::object() is spelled out because empty braces would make a null. A wrong value inside
    // headers is reported under `headers`, not under its own key: {"a", 5} complains about integer
    // `5` in `headers`.
    const std::vector<Case> cases = {
        {"rest_get", json::object(),
         "invalid args `url` for command `rest_get`: command rest_get missing required key url"},
        {"rest_get",
         {{"url", "http://127.0.0.1:1/"}, {"headers", {{"a", 5}}}},
         "invalid args `headers` for command `rest_get`: invalid type: integer `5`, expected a "
         "string"},
        {"rest_post",
         {{"url", 3}},
         "invalid args `url` for command `rest_post`: invalid type: integer `3`, expected a "
         "string"},
        {"http_request",
         {{"url", "http://127.0.0.1:1/"}},
         "invalid args `method` for command `http_request`: command http_request missing required "
         "key method"},
        {"rest_delete",
         {{"url", "http://127.0.0.1:1/"}, {"headers", "x"}},
         "invalid args `headers` for command `rest_delete`: invalid type: string \"x\", expected a "
         "map"},
    };
    for (const auto& c : cases) {
        // The command serves as the label, so the two rest_get rows can be told apart only by the
        // rejection text.
        SCOPED_TRACE(c.command);
        auto result = invoke_direct(c.command, c.args);
        EXPECT_EQ(result.exit_status, 2);
        EXPECT_EQ(result.last_line(), c.rejection);
    }
}
