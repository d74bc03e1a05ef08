// The failures the page decides on, brought about one by one against a
// loopback server, compared with the hand-written contract both sides of the
// bridge hold to (data/failure-envelopes.json): the envelope's error kind, its
// HTTP status where an answer came, that answer's body, and a message for
// people beside them. The CSV report commands are among them: their own steps
// (the save dialog, the file) have kinds of their own.

#include "app/failure_kind.hpp"
#include "export/csv_download.hpp"
#include "graphql/graphql_command.hpp"
#include "http/json_envelope.hpp"
#include "http/request_functions.hpp"
#include "http/response_rule.hpp"
#include "support/export_files.hpp"
#include "support/export_test_server.hpp"
#include "support/graphql_args.hpp"
#include "support/in_process_command.hpp"
#include "support/loopback_http_server.hpp"
#include "support/run_invoke.hpp"
#include "support/test_app.hpp"
#include "support/tls_test_server.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

using namespace quor;
using namespace quor::test;
using nlohmann::json;

namespace {

const json kSignedIn = {{"token", "tok-1"}, {"businessId", "biz-1"}};

json contract() {
    std::ifstream file(std::string(QUOR_TEST_DATA_DIR) + "/failure-envelopes.json");
    return json::parse(file);
}

CannedResponse hang_up() {
    CannedResponse gone;
    gone.hang_up = true;
    return gone;
}

// A server whose "/gone" hangs up once it has read the request, after a
// first call left a kept connection, as any screen's reads do.
struct HangsUpAfterReading {
    LoopbackHttpServer server{[](const RecordedRequest& request) {
        return request.path() == "/gone" ? hang_up() : CannedResponse::json(200, "{}");
    }};
    std::shared_ptr<const App> app = make_test_app(kSignedIn);

    HangsUpAfterReading() {
        EXPECT_EQ(run_in_process(*app, "rest_get", {{"url", server.url("/warm")}})["error"],
                  nullptr);
    }
    json call(const std::string& command, json args) {
        args["url"] = server.url("/gone");
        json envelope = run_in_process(*app, command, args);
        EXPECT_EQ(server.requests_to("/gone"), 1u) << command << " " << args.dump();
        return envelope;
    }
};

// An answer, then the connection closed without a word, then the same read
// again a moment later on the connection the client still holds as kept.
json read_after_idle_close(const std::string& command,
                           const std::function<json(const LoopbackHttpServer&)>& args) {
    LoopbackHttpServer server([](const RecordedRequest&) {
        CannedResponse answer = CannedResponse::json(200, "{}");
        answer.close_silently = true;
        return answer;
    });
    auto app = make_test_app(kSignedIn);
    EXPECT_EQ(run_in_process(*app, command, args(server))["error"], nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return run_in_process(*app, command, args(server));
}

json graphql_args(const LoopbackHttpServer& server) {
    return graphql_read_args(server.url("/api/hproxy"));
}

// A request function's envelope with limits a test can wait for: the
// commands' own are a minute of silence and 256 MiB.
json envelope_with_limits(const std::string& url, std::chrono::seconds stall,
                          std::size_t max_body) {
    auto app = make_test_app(kSignedIn);
    HttpRequest request;
    request.url = url;
    request.stall_limit = stall;
    request.max_body_bytes = max_body;
    auto response = send_request(*app, request);
    auto outcome = response ? handle_response(*response)
                            : std::expected<json, AppError>(std::unexpected(response.error()));
    return json::parse(json_envelope(outcome).to_json_text());
}

json answered(int status, std::string body) {
    LoopbackHttpServer server(
        [=](const RecordedRequest&) { return CannedResponse::text(status, body); });
    auto app = make_test_app(kSignedIn);
    return run_in_process(*app, "rest_get", {{"url", server.url("/items")}});
}

// A price report saved where the dialog answers, in a folder of its own
// that is gone afterwards. `target_under_a_file` puts the target in a
// "folder" that is a regular file, so the report cannot be written.
struct CsvReport {
    std::filesystem::path dir = make_temp_dir();
    std::filesystem::path target = dir / "precios.csv";

    explicit CsvReport(bool target_under_a_file = false) {
        if (target_under_a_file) {
            write_file(dir / "a-file", "");
            target = dir / "a-file" / "precios.csv";
        }
    }
    ~CsvReport() { std::filesystem::remove_all(dir); }

    json run(const std::string& url, const json& settings = kSignedIn,
             std::chrono::seconds stall_limit = HttpRequest::default_stall_limit) const {
        auto app = make_test_app(settings, {}, std::make_shared<SaveDialogsTo>(target));
        json envelope =
            json::parse(download_csv(*app, R"({"prices":[]})", url, "biz-1", "precios", stall_limit)
                            .to_json_text());
        EXPECT_FALSE(std::filesystem::exists(target)) << "a failed report leaves no file";
        return envelope;
    }
};

// A read of a TLS server the client refuses: nothing reaches it.
json refused_tls(const std::string& certificate, TlsOffer offer, bool trusts_test_ca) {
    TlsTestServer server(certificate, offer);
    auto app = make_test_app(kSignedIn, {}, trusts_test_ca ? test_certificates().ca : "");
    json envelope = run_in_process(*app, "rest_get", {{"url", server.url("/items")}});
    EXPECT_EQ(server.requests_received(), 0u);
    return envelope;
}

struct Produced {
    json envelope;
    // The status of an answer that came although the call failed for
    // another reason, which the contract leaves unsaid.
    std::optional<long> answer_status = std::nullopt;
};

// The TLS servers the client refuses: what each offers, whose certificate it
// shows, and whether the client trusts the test CA that signed it.
struct TlsRefusal {
    const char* name;
    TlsOffer offer;
    std::string TestCertificates::*certificate;
    bool trusts_test_ca;
};
const TlsRefusal tls_refusals[] = {
    {"untrusted_certificate", TlsOffer::Current, &TestCertificates::for_loopback, false},
    {"certificate_of_another_host", TlsOffer::Current, &TestCertificates::for_other_host, true},
    {"expired_certificate", TlsOffer::Current, &TestCertificates::expired, true},
    {"tls_1_0_only_server", TlsOffer::Tls1_0Only, &TestCertificates::for_loopback, true},
    {"tls_1_1_only_server", TlsOffer::Tls1_1Only, &TestCertificates::for_loopback, true},
};

std::map<std::string, std::function<Produced()>> with_tls_refusals(
    std::map<std::string, std::function<Produced()>> table) {
    for (const TlsRefusal& refusal : tls_refusals)
        table[refusal.name] = [refusal] {
            return Produced{refused_tls(test_certificates().*refusal.certificate, refusal.offer,
                                        refusal.trusts_test_ca)};
        };
    return table;
}

const std::map<std::string, std::function<Produced()>>& producers() {
    static const std::map<std::string, std::function<Produced()>> table = with_tls_refusals({
        {"refused_port",
         [] {
             auto app = make_test_app(kSignedIn);
             return Produced{run_in_process(
                 *app, "rest_post",
                 {{"url", "http://127.0.0.1:" + std::to_string(refused_port()) + "/orders"}})};
         }},
        {"post_with_body_hangup_after_read",
         [] {
             return Produced{
                 HangsUpAfterReading().call("rest_post", {{"body", {{"total", 1500}}}})};
         }},
        {"put_without_body_hangup_after_read",
         [] {
             return Produced{HangsUpAfterReading().call("rest_put", {{"withoutBody", true}})};
         }},
        {"delete_hangup_after_read",
         [] { return Produced{HangsUpAfterReading().call("rest_delete", json::object())}; }},
        {"graphql_mutation_hangup_after_read",
         [] {
             // The builder writes only queries; a mutation's document goes
             // the same way to the proxy, and is sent once.
             HangsUpAfterReading fixture;
             auto outcome = send_graphql(*fixture.app, fixture.server.url("/gone"), "production",
                                         {{"query", "mutation closeDesk { close_desk { id } }"}});
             EXPECT_EQ(fixture.server.requests_to("/gone"), 1u);
             return Produced{json::parse(json_envelope(outcome).to_json_text())};
         }},
        {"get_on_connection_closed_while_idle",
         [] {
             return Produced{
                 read_after_idle_close("rest_get", [](const LoopbackHttpServer& server) {
                     return json{{"url", server.url("/items")}};
                 })};
         }},
        {"graphql_query_on_connection_closed_while_idle",
         [] { return Produced{read_after_idle_close("execute_graphql_query", graphql_args)}; }},
        {"stalled_answer",
         [] {
             LoopbackHttpServer silent;
             silent.respond_with(CannedResponse::hang());
             return Produced{envelope_with_limits(silent.url("/report"), std::chrono::seconds(1),
                                                  HttpRequest::default_max_body_bytes)};
         }},
        {"http_401", [] { return Produced{answered(401, R"({"message":"Unauthorized"})")}; }},
        {"http_413", [] { return Produced{answered(413, "Payload Too Large")}; }},
        {"http_500", [] { return Produced{answered(500, "Bad gateway")}; }},
        {"answer_too_large",
         [] {
             LoopbackHttpServer server;
             server.respond_with(CannedResponse::json(200, "[" + std::string(4096, ' ') + "]"));
             return Produced{
                 envelope_with_limits(server.url("/big"), HttpRequest::default_stall_limit, 1024),
                 200};
         }},
        {"answer_not_json",
         [] {
             return Produced{answered(200, "<html>maintenance</html>"), 200};
         }},
        {"unreadable_arguments",
         [] {
             LoopbackHttpServer server;
             auto app = make_test_app(kSignedIn);
             json envelope = run_in_process(*app, "http_request",
                                            {{"method", "Get "}, {"url", server.url("/x")}});
             EXPECT_EQ(server.request_count(), 0u);
             return Produced{envelope};
         }},
        {"csv_dialog_cancelled",
         [] {
             LoopbackHttpServer server;
             auto app = make_test_app(kSignedIn);
             json envelope = json::parse(
                 download_csv(*app, "{}", server.url("/csv"), "b", "precios").to_json_text());
             EXPECT_EQ(server.request_count(), 0u);
             return Produced{envelope};
         }},
        {"csv_without_login",
         [] {
             LoopbackHttpServer server;
             json envelope = CsvReport().run(server.url("/csv"), json::object());
             EXPECT_EQ(server.request_count(), 0u);
             return Produced{envelope};
         }},
        {"csv_refused_port",
         [] {
             return Produced{
                 CsvReport().run("http://127.0.0.1:" + std::to_string(refused_port()) + "/csv")};
         }},
        {"csv_hangup_after_request",
         [] {
             LoopbackHttpServer server([](const RecordedRequest&) { return hang_up(); });
             json envelope = CsvReport().run(server.url("/csv"));
             EXPECT_EQ(server.request_count(), 1u) << "a report request is sent once";
             return Produced{envelope};
         }},
        {"csv_address_not_http", [] { return Produced{CsvReport().run("ftp://127.0.0.1/csv")}; }},
        {"csv_http_500",
         [] {
             LoopbackHttpServer server;
             server.respond_with(
                 CannedResponse::json(500, R"({"message":"fallo interno","code":"E1"})"));
             return Produced{CsvReport().run(server.url("/csv"))};
         }},
        {"csv_report_gone_silent",
         [] {
             // The head and a first line, then nothing for longer than the limit.
             LoopbackHttpServer server;
             server.respond_with(report_gone_silent());
             return Produced{
                 CsvReport().run(server.url("/csv"), kSignedIn, std::chrono::seconds(1))};
         }},
        {"csv_report_cut_short",
         [] {
             ExportTestServer server(
                 {.body = std::string(1000, 'x'), .repeat = 2, .cut_after = 1000});
             return Produced{CsvReport().run(server.url("/csv"))};
         }},
        {"csv_file_not_written",
         [] {
             ExportTestServer server({.body = "a;b\n"});
             return Produced{CsvReport(true).run(server.url("/csv"))};
         }},
        {"framing_header_refused",
         [] {
             LoopbackHttpServer server;
             auto app = make_test_app(kSignedIn);
             json envelope = run_in_process(*app, "rest_post",
                                            {{"url", server.url("/x")},
                                             {"body", {{"a", 1}}},
                                             {"headers", {{"Content-Length", "1"}}}});
             EXPECT_EQ(server.request_count(), 0u);
             return Produced{envelope};
         }},
    });
    return table;
}

}  // namespace

TEST(FailureEnvelopes, TheKindsAreTheContractsNamesEveryOne) {
    std::set<std::string> ours;
    for (FailureKind kind : all_failure_kinds) {
        std::string name(failure_kind_name(kind));
        EXPECT_EQ(failure_kind_named(name), kind) << name;
        ours.insert(name);
    }
    const json file = contract();
    std::set<std::string> theirs;
    for (const auto& name : file.at("kinds")) theirs.insert(name.get<std::string>());
    EXPECT_EQ(ours, theirs);
}

TEST(FailureEnvelopes, EachScenarioAnswersTheContractsKindAndStatus) {
    const json file = contract();
    ASSERT_FALSE(file.at("scenarios").empty());
    for (const auto& scenario : file.at("scenarios")) {
        const std::string name = scenario["name"];
        SCOPED_TRACE(name);
        auto producer = producers().find(name);
        ASSERT_NE(producer, producers().end()) << "no way to bring about " << name;
        Produced produced = producer->second();
        const json& envelope = produced.envelope;
        const json& expected = scenario["envelope"];
        ASSERT_TRUE(envelope.contains("error") && envelope.contains("result")) << envelope.dump();
        if (expected["error"].is_null()) {
            EXPECT_EQ(envelope, expected);
            continue;
        }
        const json& error = envelope["error"];
        ASSERT_TRUE(error.is_object()) << envelope.dump();
        EXPECT_EQ(envelope["result"], nullptr);
        EXPECT_EQ(error.value("kind", ""), expected["error"]["kind"]) << envelope.dump();
        ASSERT_TRUE(error["message"].is_string());
        EXPECT_FALSE(error["message"].get<std::string>().empty());
        std::optional<long> status;
        if (expected["error"].contains("status"))
            status = expected["error"]["status"].get<long>();
        else
            status = produced.answer_status;
        if (status)
            EXPECT_EQ(error.value("status", 0L), *status) << envelope.dump();
        else
            EXPECT_FALSE(error.contains("status")) << envelope.dump();
        // What the answer said comes as data, as the contract writes it.
        if (expected["error"].contains("body"))
            EXPECT_EQ(error.value("body", json()), expected["error"]["body"]) << envelope.dump();
        else
            EXPECT_FALSE(error.contains("body")) << envelope.dump();
        // The envelope's error has these keys and no other.
        for (const auto& [key, value] : error.items())
            EXPECT_TRUE(key == "message" || key == "kind" || key == "status" || key == "body")
                << key;
    }
}
