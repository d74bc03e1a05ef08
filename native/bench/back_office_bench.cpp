// Speed of the back-office access: the GraphQL builder on the worked example,
// connection reuse of the shared client, and concurrent calls while one server
// never answers. Figures and how to run them: docs/performance.md.

#include "app/application.hpp"
#include "app/command_table.hpp"
#include "graphql/query_builder.hpp"
#include "graphql/query_params.hpp"
#include "pair_ratios.hpp"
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

// 64 rest_get calls at once through the dispatcher, as the page fires them,
// one of them to a server that never answers. The other 63 must all finish;
// each round pairs their median latency with the median of single calls made
// one at a time just before or after (bench/pair_ratios.hpp).
void BM_ConcurrentRestGetWithOneSilentServer(benchmark::State& state) {
    LoopbackHttpServer server;
    auto dispatcher = make_dispatcher(make_test_app(json{{"token", "tok"}}), PluginRegistry{});
    json args = {{"url", server.url("/api/v1/items")}};

    // Each call's latency from dispatch to reply, in microseconds.
    auto burst = [&](int count) {
        std::vector<std::promise<double>> replies(count);
        std::vector<std::future<double>> latencies;
        for (auto& reply : replies) latencies.push_back(reply.get_future());
        for (auto& reply : replies) {
            auto start = Clock::now();
            dispatcher->dispatch_command("rest_get", args, [&reply, start](BridgeOutcome outcome) {
                if (!outcome) throw std::runtime_error("rest_get refused");
                reply.set_value(
                    std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            });
        }
        std::vector<double> out;
        for (auto& latency : latencies) out.push_back(latency.get());
        return out;
    };
    auto single = [&] {
        std::vector<double> calls;
        for (int i = 0; i < 20; ++i) calls.push_back(burst(1).front());
        return median(calls);
    };
    burst(63);  // warms the pool: later bursts find their connections and workers

    double finished = 0;
    for (auto _ : state) {
        auto silent = std::make_unique<LoopbackHttpServer>();
        silent->respond_with(CannedResponse::hang());
        std::promise<void> hung_done;
        auto hung = hung_done.get_future();
        dispatcher->dispatch_command("rest_get", {{"url", silent->url("/never")}},
                                     [&hung_done](BridgeOutcome) { hung_done.set_value(); });
        silent->wait_for_requests(1);

        auto pairs = bench::alternate(
            bench::pair_count(),
            [&] {
                auto round = burst(63);
                finished = static_cast<double>(round.size());
                return median(round);
            },
            single);
        if (hung.wait_for(std::chrono::milliseconds(0)) != std::future_status::timeout)
            state.SkipWithError("the call to the silent server finished");
        silent.reset();  // ends the hung call
        hung.get();
        bench::report_pairs(state, pairs, "us");
    }
    state.counters["finished_of_63"] = finished;
}
BENCHMARK(BM_ConcurrentRestGetWithOneSilentServer)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
