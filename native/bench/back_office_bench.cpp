// Speed of the back-office access: the GraphQL builder on the worked example,
// connection reuse of the shared client, and concurrent calls while one server
// never answers. Figures and how to run them: docs/performance.md.

#include "app/command_table.hpp"
#include "graphql/query_builder.hpp"
#include "graphql/query_params.hpp"
#include "support/loopback_http_server.hpp"
#include "support/test_app.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <optional>
#include <thread>
#include <vector>

using namespace quor;
using namespace quor::test;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

json buyers_description() {
    auto where = [](std::string kind) {
        return json{{"operator", kind},           {"fieldName", "deleted"}, {"operation", "_eq"},
                    {"variableName", "$deleted"}, {"variableValue", false}, {"type", "Boolean"}};
    };
    auto any_of = [](std::string field, std::string variable) {
        return json{{"operator", "_or"},        {"fieldName", field},       {"operation", "_ilike"},
                    {"variableName", variable}, {"variableValue", "%ana%"}, {"type", "String"}};
    };
    return {{"queryName", "getBuyers"},
            {"tableName", "people_buyers"},
            {"fields", {"id", "name", "addresses { street city }"}},
            {"variables",
             {{"businessId", "b1"},
              {"deleted", false},
              {"buyerName", "%ana%"},
              {"buyerLastName", "%ana%"}}},
            {"operators",
             {where("where"),
              where("whereAggregate"),
              any_of("name", "$buyerName"),
              any_of("lastName", "$buyerLastName"),
              {{"operator", "customWhere"},
               {"fieldName", "addresses"},
               {"variableValue", "isMain: {_eq: true}"}},
              {{"operator", "order_by"}, {"fieldName", "createdAt"}, {"value", "desc"}},
              {{"operator", "limit"}, {"variableValue", 10}},
              {{"operator", "offset"}, {"variableValue", 0}}}},
            {"hasBusiness", true},
            {"hasPagination", true}};
}

void BM_BuildWorkedExample(benchmark::State& state) {
    auto params = decode_query_params(buyers_description()).value();
    for (auto _ : state) benchmark::DoNotOptimize(build_query_text(params));
}
BENCHMARK(BM_BuildWorkedExample)->Unit(benchmark::kMicrosecond);

double call_micros(const CommandBody& body, const App& app, const json& args) {
    auto start = Clock::now();
    auto outcome = body(app, args);
    if (!outcome || !outcome->ok()) throw std::runtime_error("rest_get failed");
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// 100 sequential rest_get calls; "connections" is how many TCP connections
// the server saw for them (1 when the shared client reuses its connection).
void BM_SequentialRestGet(benchmark::State& state) {
    auto app = make_test_app(json{{"token", "tok"}, {"businessId", "biz"}});
    auto body = build_command_table().find("rest_get")->body;
    double connections = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto server =
            std::make_unique<LoopbackHttpServer>();  // a new port: nothing pooled for it yet
        json args = {{"url", server->url("/api/v1/items")}, {"params", {{"page", 1}}}};
        state.ResumeTiming();
        for (int i = 0; i < 100; ++i) call_micros(body, *app, args);
        state.PauseTiming();
        connections = static_cast<double>(server->connection_count());
        server.reset();
        state.ResumeTiming();
    }
    state.counters["connections_per_100"] = connections;
}
BENCHMARK(BM_SequentialRestGet)->Unit(benchmark::kMillisecond);

// 64 rest_get calls at once, one of them to a server that never answers. The
// other 63 must all finish; their median latency is compared with the median
// of single calls made one at a time.
void BM_ConcurrentRestGetWithOneSilentServer(benchmark::State& state) {
    LoopbackHttpServer server;
    auto app = make_test_app(json{{"token", "tok"}});
    auto body = build_command_table().find("rest_get")->body;
    json args = {{"url", server.url("/api/v1/items")}};

    std::vector<double> singles;
    for (int i = 0; i < 200; ++i) singles.push_back(call_micros(body, *app, args));
    double single = median(singles);

    auto burst = [&](int count) {
        std::vector<std::future<double>> calls;
        for (int i = 0; i < count; ++i)
            calls.push_back(
                std::async(std::launch::async, [&] { return call_micros(body, *app, args); }));
        std::vector<double> latencies;
        for (auto& call : calls) latencies.push_back(call.get());
        return latencies;
    };
    burst(63);  // warms the pool: later bursts find their connections open

    std::vector<double> latencies;
    double finished = 0;
    for (auto _ : state) {
        auto silent = std::make_unique<LoopbackHttpServer>();
        silent->respond_with(CannedResponse::hang());
        auto hung = std::async(std::launch::async, [&, url = silent->url("/never")] {
            return body(*app, {{"url", url}});
        });
        silent->wait_for_requests(1);

        auto round = burst(63);
        finished = static_cast<double>(round.size());
        latencies.insert(latencies.end(), round.begin(), round.end());
        if (hung.wait_for(std::chrono::milliseconds(0)) != std::future_status::timeout)
            state.SkipWithError("the call to the silent server finished");
        silent.reset();  // ends the hung call
        hung.get();
    }
    double concurrent = median(latencies);
    state.counters["single_median_us"] = single;
    state.counters["concurrent_median_us"] = concurrent;
    state.counters["ratio"] = concurrent / single;
    state.counters["finished_of_63"] = finished;
}
BENCHMARK(BM_ConcurrentRestGetWithOneSilentServer)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
