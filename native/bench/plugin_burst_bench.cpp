// 64 app-version calls at once through the dispatcher, as the page's burst
// sends them: answered where they arrive (the inline kind) against the same
// read handed to a worker and back; and the message of such a burst read by
// the bridge's envelope reader against reading it whole. Figures:
// docs/performance.md.

#include "app/application.hpp"
#include "app/bridge_calls.hpp"
#include "pair_ratios.hpp"
#include "support/test_app.hpp"

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>

using namespace quor;
using namespace quor::test;
using nlohmann::json;

namespace {

void BM_PluginBurstInlineAgainstWorker(benchmark::State& state) {
    PluginRegistry plugins;
    auto version = [](const App&, const json&) -> PluginResult { return json("1.0.0"); };
    plugins.add("app", "version", version, PluginKind::Inline);
    plugins.add("app", "name", version, PluginKind::Worker);
    auto dispatcher = make_dispatcher(make_test_app(json::object()), std::move(plugins),
                                      WindowPermissions({"plugin:app|version", "plugin:app|name"}));

    // Milliseconds for 64 calls of one kind, from the first dispatch to the last reply.
    auto burst = [&](const std::string& name) {
        return bench::elapsed_ms([&] {
            std::mutex mutex;
            std::condition_variable all_in;
            int left = 64;
            for (int i = 0; i < 64; ++i)
                dispatcher->dispatch_command(name, json::object(), [&](BridgeOutcome) {
                    std::lock_guard lock(mutex);
                    if (--left == 0) all_in.notify_one();
                });
            std::unique_lock lock(mutex);
            all_in.wait(lock, [&] { return left == 0; });
        });
    };
    burst("plugin:app|name");  // warms the pool
    for (auto _ : state) {
        auto pairs = bench::alternate(bench::pair_count(), [&] { return burst("plugin:app|version"); },
                                      [&] { return burst("plugin:app|name"); });
        bench::report_pairs(state, pairs, "ms");
    }
}
BENCHMARK(BM_PluginBurstInlineAgainstWorker)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BurstMessageEnvelopeAgainstWhole(benchmark::State& state) {
    // The page's message for that many version calls, as its bridge writes it
    // (one call goes alone, not in an array).
    const auto count = state.range(0);
    std::string message;
    for (int id = 1; id <= count; ++id)
        message += (id > 1 ? "," : "") + json{{"id", 3000000000 + id}, {"cmd", "plugin:app|version"}, {"args", json::object()}}.dump();
    if (count > 1) message = "[" + message + "]";
    // Milliseconds for 100 reads, so that each side runs long enough to time.
    auto reads = [&](auto read) {
        return bench::elapsed_ms([&] {
            for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(read(message));
        });
    };
    for (auto _ : state) {
        auto pairs = bench::alternate(bench::pair_count(), [&] { return reads(read_bridge_calls); },
                                      [&] { return reads(read_bridge_calls_whole); });
        bench::report_pairs(state, pairs, "ms");
    }
}
BENCHMARK(BM_BurstMessageEnvelopeAgainstWhole)->Arg(1)->Arg(64)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
