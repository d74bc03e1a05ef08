// Answers and arguments made to hurt: nested far deeper than any record,
// larger than any answer, or redirecting the login elsewhere. Each gets its
// failure envelope or rejection, and the process lives to give it.

#include "support/back_office_invoke.hpp"
#include "support/in_process_command.hpp"
#include "support/loopback_http_server.hpp"
#include "support/test_app.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using namespace quor::test;
using nlohmann::json;
using quor::ProxySettings;
namespace fs = std::filesystem;

namespace {

// Both values show up in the requests: the token as the Authorization bearer, the id as the
// businessid header.
const json kSignedIn = {{"token", "tok-123"}, {"businessId", "biz-9"}};

// nested_arrays(3) is [[[]]]: valid JSON of twice levels bytes, so its depth is the only reason to
// refuse it.
std::string nested_arrays(size_t levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

// The same fields as products in a full query, though mostly empty, so the call gets as far as
// reading the answer.
const json kQueryParams = {
    {"queryName", "Q"},           {"tableName", "items"},        {"fields", {"id"}},
    {"operators", json::array()}, {"variables", json::object()}, {"hasBusiness", false},
    {"hasPagination", false}};

// Arguments too long for a command line go through a file.
struct ArgsFile {
    // dir has to be declared before path, which is built from it. The stream in the constructor is
    // a temporary, closed at the end of its statement, so the text is on disk before the child
    // process reads it.
    fs::path dir = make_temp_dir();
    fs::path path = dir / "args.json";
    explicit ArgsFile(const std::string& text) { std::ofstream(path) << text; }
    ~ArgsFile() { fs::remove_all(dir); }
};

// file lives until run_invoke has returned; its destructor then removes the folder. Both spellings
// of the variable are set so that requests to the loopback server go direct, whatever proxy the
// environment names.
InvokeResult invoke_with_args_file(const std::string& command, const std::string& args_text,
                                   const SettingsFile& store) {
    ArgsFile file(args_text);
    return run_invoke(command, "", {"--store", store.path(), "--args-file", file.path.string()},
                      {{"NO_PROXY", "*"}, {"no_proxy", "*"}});
}

// The three reads of a back-office answer, each given what `server` answers
// now: rest_get fails with `rest_failure`, the other two cannot decode it.
void expect_every_read_refuses(const LoopbackHttpServer& server, const SettingsFile& store,
                               const std::string& rest_failure, const std::string& trace) {
    const std::string decode_failure = "HTTP request failed: error decoding response body";
    struct Case {
        std::string command;
        json args;
        std::string message;
    } cases[] = {
        {"rest_get", {{"url", server.url("/answer")}}, rest_failure},
        {"execute_graphql_query",
         {{"params", kQueryParams}, {"boUrl", server.url("/api/hproxy")}, {"environment", "production"}},
         decode_failure},
        {"fetch_veltrum_public", {{"url", server.url("/public")}}, decode_failure},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command + " " + trace);
        auto result = invoke_direct(c.command, c.args, &store);
        // The command ran and only the answer was bad, so the failure is inside an envelope and
        // the exit status is 0. The result has to be null beside it.
        EXPECT_EQ(result.exit_status, 0) << result.err;
        json envelope = envelope_of(result);
        EXPECT_EQ(envelope["error"]["message"], c.message);
        EXPECT_EQ(envelope["error"]["kind"], "invalid_answer");
        EXPECT_EQ(envelope["result"], nullptr);
    }
}

}  // namespace

// The limit is 512 levels. 1000 is a little past it, while a million could exhaust the stack of a
// reader that recursed for each level, so the depth has to be caught during reading.
TEST(HostileAnswers, DeeplyNestedAnswersGiveTheFailureEnvelope) {
    LoopbackHttpServer server;
    SettingsFile store(kSignedIn);
    const std::string rest_failure = "JSON serialization error: JSON nested deeper than 512 levels";
    for (size_t levels : {1000u, 80000u, 1000000u}) {
        server.respond_with(CannedResponse::json(200, nested_arrays(levels)));
        expect_every_read_refuses(server, store, rest_failure, std::to_string(levels));
    }
}

// 500 is under the limit of 512, and the text comes back unchanged inside the two objects of the
// envelope.
TEST(HostileAnswers, AnswerWithinTheDepthLimitPassesWhole) {
    LoopbackHttpServer server;
    SettingsFile store(kSignedIn);
    server.respond_with(CannedResponse::json(200, nested_arrays(500)));
    auto result = invoke_direct("rest_get", {{"url", server.url("/deep")}}, &store);
    EXPECT_EQ(result.last_line(),
              "{\"error\":null,\"result\":{\"data\":" + nested_arrays(500) + "}}");
}

// The arguments are joined as text because dumping a json value this deep would itself recurse for
// each level. The graphql params also lack tableName, yet the depth is what gets reported, so it
// is checked before the fields. The zero count at the end shows that no request left.
TEST(HostileAnswers, DeeplyNestedArgumentsAreRejectedNamingTheArgument) {
    LoopbackHttpServer server;
    SettingsFile store(kSignedIn);
    for (size_t levels : {1000u, 80000u, 1000000u}) {
        const std::string deep = nested_arrays(levels);
        struct Case {
            std::string command;
            std::string args;
            std::string rejection;
        } cases[] = {
            {"rest_post", R"({"url":")" + server.url("/x") + R"(","body":)" + deep + "}",
             "invalid args `body` for command `rest_post`: JSON nested deeper than 512 levels"},
            {"execute_graphql_query",
             R"({"boUrl":")" + server.url("/q") +
                 R"(","environment":"production","params":{"queryName":"Q","variables":{"v":)" +
                 deep + "}}}",
             "invalid args `params` for command `execute_graphql_query`: JSON nested deeper than "
             "512 levels"},
            {"plugin:store|set", R"({"path":"settings.json","key":"k","value":)" + deep + "}",
             "invalid args `value` for command `plugin:store|set`: JSON nested deeper than 512 "
             "levels"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.command + " " + std::to_string(levels));
            auto result = invoke_with_args_file(c.command, c.args, store);
            EXPECT_EQ(result.exit_status, 2) << result.err;
            EXPECT_EQ(result.last_line(), c.rejection);
        }
    }
    EXPECT_EQ(server.request_count(), 0u);
}

TEST(HostileAnswers, ANulByteAnywhereIsNotJson) {
    // The JSON reader once took a NUL for the end of the text: what stood
    // before it passed, and whatever followed was never looked at.
    const std::string nul(1, '\0');
    LoopbackHttpServer server;
    SettingsFile store(kSignedIn);
    const std::string rest_failure = "JSON serialization error: syntax error at byte 8: a NUL byte is not JSON";
    // Both texts have seven bytes before the NUL, hence byte 8, counted from one. The first puts
    // it after a complete value, the second inside a string; both are refused alike.
    for (const std::string& answer : {R"({"a":1})" + nul + "garbage", R"({"a":"b)" + nul + "c\"}"}) {
        server.respond_with(CannedResponse::json(200, answer));
        expect_every_read_refuses(server, store, rest_failure, json(answer).dump());
    }
    // Arguments with a NUL and junk after it are refused before any request.
    for (const std::string& args : {R"({"url":")" + server.url("/x") + R"("})" + nul + "junk",
                                    R"({"url":")" + server.url("/x") + nul + R"("})"}) {
        SCOPED_TRACE(json(args).dump());
        auto result = invoke_with_args_file("rest_get", args, store);
        // Status 64 and a line on stderr, not status 2: the text fails as a whole, before a
        // command could reject a single argument.
        EXPECT_EQ(result.exit_status, 64);
        EXPECT_EQ(result.err, "quor-invoke: the arguments are not JSON\n");
    }
    // Counted by path, because the same server has already served the reads above.
    EXPECT_EQ(server.requests_to("/x"), 0u);
}

TEST(HostileAnswers, AnAnswerOverTheBoundIsRefusedWithoutTakingTheMemory) {
    // A mebibyte more than the bound, sent as a mebibyte over and over: the
    // test process holds none of it (a spawned child's peak counts its parent's pages).
    const std::size_t mebibyte = 1024 * 1024;
    LoopbackHttpServer server([&](const RecordedRequest&) {
        auto response = CannedResponse::json(200, std::string(mebibyte, ' '));
        // 256 MiB over one mebibyte is 256, and one more makes 257: the smallest whole number of
        // repeats that passes the bound.
        response.body_repeats = quor::HttpRequest::default_max_body_bytes / mebibyte + 1;
        return response;
    });
    SettingsFile store(kSignedIn);
    // The peak allowed below is 320 MiB, which leaves 64 MiB above the bound; keeping a second
    // full copy of 256 MiB would go past it.
    auto result = invoke_direct("rest_get", {{"url", server.url("/huge")}}, &store);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(
        envelope_of(result),
        json({{"error",
               {{"message", "HTTP request failed: the answer is larger than 256 MiB"},
                {"kind", "too_large"},
                {"status", 200}}},
              {"result", nullptr}}));
    // The bound and the program's own, not the answer's 257 MiB and the copies a read makes.
    EXPECT_LT(result.peak_rss_kb, 320 * 1024);
}

// Both servers are on the loopback address and differ only in port, so the port counts as part of
// the origin. elsewhere is declared first because the origin's handler refers to it and must not
// outlive it.
TEST(HostileAnswers, ARedirectToAnotherOriginCarriesNoLoginNorCallerHeaders) {
    LoopbackHttpServer elsewhere;
    LoopbackHttpServer origin([&](const RecordedRequest& request) {
        std::string to = request.path() == "/same" ? "/landed" : elsewhere.url("/landed");
        return CannedResponse{.status = 302, .headers = {{"Location", to}}, .body = {}, .chunks = {}};
    });
    SettingsFile store(kSignedIn);
    const json headers = {{"X-Trace", "t1"}};

    auto away =
        invoke_direct("rest_get", {{"url", origin.url("/away")}, {"headers", headers}}, &store);
    EXPECT_EQ(envelope_of(away),
              json({{"error", nullptr}, {"result", {{"data", json::object()}}}}));
    ASSERT_EQ(elsewhere.request_count(), 1u);
    auto landed = elsewhere.requests()[0];
    EXPECT_EQ(landed.path(), "/landed");
    EXPECT_FALSE(landed.header("Authorization"));
    EXPECT_FALSE(landed.header("businessid"));
    EXPECT_FALSE(landed.header("X-Trace"));

    // The same origin is still the one the login was meant for.
    auto same =
        invoke_direct("rest_get", {{"url", origin.url("/same")}, {"headers", headers}}, &store);
    // The three are /away, /same and /landed, so index 2 is the redirected request. The handler
    // answers /landed with a further redirect to elsewhere, which is why the headers are checked
    // here and not on the last server reached.
    ASSERT_EQ(origin.request_count(), 3u);
    auto again = origin.requests()[2];
    EXPECT_EQ(again.path(), "/landed");
    EXPECT_EQ(again.header("Authorization"), "Bearer tok-123");
    EXPECT_EQ(again.header("businessid"), "biz-9");
    EXPECT_EQ(again.header("X-Trace"), "t1");
}

TEST(HostileAnswers, APostIsNotSentOnToAnotherOrigin) {
    LoopbackHttpServer elsewhere;
    LoopbackHttpServer origin([&](const RecordedRequest& request) {
        std::string to = request.path() == "/same" ? "/landed" : elsewhere.url("/landed");
        // A 307 repeats method and body at the new address, so following it would hand the
        // password to the other origin. A 303 turns into a GET, so nothing of the post is passed
        // on.
        int status = request.path() == "/seen-other" ? 303 : 307;
        return CannedResponse{.status = status, .headers = {{"Location", to}}, .body = {}, .chunks = {}};
    });
    SettingsFile store(kSignedIn);
    const json password = {{"password", "clave-secreta"}};

    for (const char* command : {"rest_post", "rest_put"}) {
        auto away = invoke_direct(command, {{"url", origin.url("/signin")}, {"body", password}}, &store);
        auto error = envelope_of(away)["error"];
        ASSERT_TRUE(error.is_object()) << envelope_of(away).dump();
        EXPECT_TRUE(error["message"].get<std::string>().starts_with("HTTP request failed: a "))
            << error.dump();
    }
    EXPECT_EQ(elsewhere.request_count(), 0u);

    // Within the origin a 307 repeats the post; a 303 elsewhere turns into a GET without a body.
    auto same = invoke_direct("rest_post", {{"url", origin.url("/same")}, {"body", password}}, &store);
    ASSERT_EQ(origin.requests().back().path(), "/landed");
    EXPECT_EQ(origin.requests().back().method, "POST");
    auto seen = invoke_direct("rest_post", {{"url", origin.url("/seen-other")}, {"body", password}}, &store);
    // Exactly one: the /landed answer above was also a 307 to elsewhere and was not followed, so
    // this request comes from /seen-other.
    ASSERT_EQ(elsewhere.request_count(), 1u);
    EXPECT_EQ(elsewhere.requests()[0].method, "GET");
    EXPECT_EQ(elsewhere.requests()[0].body, "");
}

// The cut is at 200 characters plus an ellipsis. In the unknown command the five of rest_ count
// too, leaving 195 x. The last case also lacks value, but the wrong type of key is what gets
// reported.
TEST(HostileAnswers, RejectionsQuoteAtMostTwoHundredCharactersAndNameTheArgument) {
    SettingsFile store(kSignedIn);
    const std::string long_text(5000, 'x');
    const std::string quoted = std::string(200, 'x') + "\u2026";
    struct Case {
        std::string command;
        json args;
        std::string rejection;
    } cases[] = {
        {"rest_get",
         {{"url", "u"}, {"headers", long_text}},
         "invalid args `headers` for command `rest_get`: invalid type: string \"" + quoted +
             "\", expected a map"},
        {"rest_" + long_text, json::object(),
         "Command rest_" + std::string(195, 'x') + "\u2026 not found"},
        {"plugin:fs|exists",
         {{"path", 5}},
         "invalid args `path`: invalid type: integer `5`, expected a string"},
        {"plugin:store|set",
         {{"path", "settings.json"}, {"key", json::array()}},
         "invalid args `key`: invalid type: sequence, expected a string"},
    };
    for (const auto& c : cases) {
        // One command is 5005 characters long, so the trace keeps only its start.
        SCOPED_TRACE(c.command.substr(0, 20));
        auto result = invoke_direct(c.command, c.args, &store);
        EXPECT_EQ(result.exit_status, 2);
        EXPECT_EQ(result.last_line(), c.rejection);
    }
}

TEST(HostileAnswers, ARedirectIsFollowedWhateverItsAnswerCarries) {
    // Most servers send a little page or a JSON note with a 3xx.
    LoopbackHttpServer server([](const RecordedRequest& request) {
        if (request.path() == "/new") return CannedResponse::json(200, R"({"here":true})");
        // The path is the status to answer with: /307 gives 307. /new has to be handled first, as
        // stoi would throw on it.
        int status = std::stoi(request.path().substr(1));
        return CannedResponse{.status = status,
                              .headers = {{"Location", "/new"}, {"Content-Type", "application/json"}},
                              .body = R"({"moved":true})",
                              .chunks = {}};
    });
    auto app = make_test_app(kSignedIn);
    for (int status : {301, 302, 303, 307, 308}) {
        SCOPED_TRACE(status);
        // Each status leads the GET on to /new, and the body sent with the redirect must not show
        // in the result.
        json envelope = run_in_process(*app, "rest_get", {{"url", server.url("/" + std::to_string(status))}});
        EXPECT_EQ(envelope, json({{"error", nullptr}, {"result", {{"data", {{"here", true}}}}}}));
    }
    // A chunked body too, which ends only with its last chunk.
    LoopbackHttpServer chunked([](const RecordedRequest& request) {
        if (request.path() == "/new") return CannedResponse::json(200, R"({"here":true})");
        return CannedResponse{.status = 307, .headers = {{"Location", "/new"}}, .body = {},
                              .chunks = {"<p>moved", " here</p>"}};
    });
    // /old answers 307 with a body in two chunks, and /new on the same server gives the real
    // answer; the text of the chunks must not be taken for any part of it.
    json envelope = run_in_process(*app, "rest_get", {{"url", chunked.url("/old")}});
    EXPECT_EQ(envelope["result"], json({{"data", {{"here", true}}}})) << envelope.dump();
}

TEST(HostileAnswers, AnArgumentEchoedIntoAnErrorIsCutToAFewHundredBytes) {
    // Ten mebibytes would not fit on a command line, so the commands run inside the test process.
    const std::string huge(10 * 1024 * 1024, 'A');
    LoopbackHttpServer server;
    auto app = make_test_app(kSignedIn);
    struct Case {
        std::string command;
        json args;
        std::string kind;
    };
    const Case cases[] = {
        {"http_request", {{"method", huge}, {"url", server.url("/x")}}, "invalid_args"},
        {"http_exchange", {{"method", huge}, {"url", server.url("/x")}}, "invalid_args"},
        {"rest_get", {{"url", "ftp://" + huge}}, "invalid_args"},
        {"rest_get", {{"url", server.url("/x")}, {"headers", {{huge + "\n", "v"}}}}, "refused_by_program"},
        {"rest_get", {{"url", server.url("/x")}, {"headers", {{huge + ":", "v"}}}},
         "refused_by_program"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // A line break or a colon cannot be part of a header name, and such names are
        // refused_by_program, while a bad method or scheme is invalid_args. Either way the message
        // has to stay under 400 bytes. The failure texts below are cut as well, so that a broken
        // case does not print the ten mebibytes.
        json envelope = run_in_process(*app, c.command, c.args);
        ASSERT_TRUE(envelope["error"].is_object()) << envelope.dump().substr(0, 300);
        EXPECT_EQ(envelope["error"]["kind"], c.kind);
        EXPECT_LT(envelope["error"]["message"].get<std::string>().size(), 400u)
            << envelope["error"]["message"].get<std::string>().substr(0, 300);
    }
    EXPECT_EQ(server.request_count(), 0u);
}
