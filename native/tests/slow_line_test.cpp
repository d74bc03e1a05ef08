// A slow line is not a silent server: while bytes arrive a call goes on, even
// when they arrive one at a time inside the status line, and a report whose
// body stops says so in Spanish. These wait for the real stall limit (a
// minute), so the cases run side by side in one test, the only one this long
// (its CTest time-out is set apart in CMakeLists.txt).

#include "http/http_client.hpp"
#include "support/back_office_invoke.hpp"
#include "support/export_files.hpp"
#include "support/loopback_http_server.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>

using namespace quor;
using namespace quor::test;
using nlohmann::json;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

namespace {

constexpr auto limit = HttpRequest::default_stall_limit;

// A price report whose first rows arrive, then nothing, past the limit.
json price_report_run(const LoopbackHttpServer& server, const fs::path& dir) {
    SettingsFile store(json{{"token", "tok"}});
    const fs::path events = dir / "events.jsonl";
    const fs::path target = dir / "precios.csv";
    const json args = {{"params", {{"prices", json::array()}}},
                       {"url", server.url("/pricing/csv")},
                       {"businessId", "biz-1"}};
    auto result = run_invoke("gen_price_csv", args.dump(),
                             {"--store", store.path(), "--events", events.string(), "--save-to",
                              target.string()},
                             {{"NO_PROXY", "*"}, {"no_proxy", "*"}});
    return {{"envelope", envelope_of(result)}, {"events", event_payloads(events)}};
}

}  // namespace

TEST(SlowLine, BytesTrickledIntoTheStatusLineKeepTheCallAliveAndAStoppedReportSaysWhyInSpanish) {
    // "HTTP/1.1 " a byte every 10 s, 90 s in all, half again the limit, with
    // no whole line (so no header) before the end; then the rest at once.
    LoopbackHttpServer trickling([](const RecordedRequest&) {
        CannedResponse answer = CannedResponse::json(200, R"({"ok":true})");
        answer.trickle_bytes = 9;
        answer.trickle_delay = std::chrono::seconds(10);
        return answer;
    });
    LoopbackHttpServer stopping([](const RecordedRequest&) {
        CannedResponse answer;
        answer.headers = {{"Content-Type", "text/csv"}};
        answer.chunks = {"sku;precio\r\n", "A-1;1\r\n"};
        answer.chunk_delay = limit + std::chrono::seconds(30);
        return answer;
    });
    const fs::path dir = make_temp_dir();

    auto read = std::async(std::launch::async, [&] {
        SettingsFile store(json{{"token", "tok"}});
        auto started = Clock::now();
        auto result = invoke_direct("rest_get", {{"url", trickling.url("/api/v1/report")}}, &store);
        return std::pair{envelope_of(result), Clock::now() - started};
    });
    auto report = std::async(std::launch::async, [&] { return price_report_run(stopping, dir); });

    const auto [envelope, took] = read.get();
    EXPECT_EQ(envelope, json({{"error", nullptr}, {"result", {{"data", {{"ok", true}}}}}}));
    EXPECT_GE(took, std::chrono::seconds(85));
    EXPECT_EQ(trickling.request_count(), 1u);  // not cut and sent again

    const json stopped = report.get();
    EXPECT_EQ(
        stopped["envelope"],
        json({{"error",
               {{"message",
                 "Error al leer el stream de datos: no llegó ningún dato durante 60 segundos"},
                {"kind", "stalled"},
                {"status", 200}}},
              {"result", nullptr}}));
    EXPECT_EQ(stopped["events"], "start error ");
    fs::remove_all(dir);
}
