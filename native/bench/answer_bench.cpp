// A large back-office answer on its way from the last byte to the batch for
// the page, inside the program: a GraphQL answer of 50,000 clients (about
// 60 MB, records shaped like the debtors' read) read into a value and written
// again (as the GraphQL command did) against written again straight from the
// reader (compact_json_text), then the envelope and the bridge's batch, in
// alternating pairs. The counters give the heap the value held beside its text,
// and the writing again alone (write_again_median_ms: the rest of ours is the
// envelope's and the batch's copies).

#include "app/batch_pieces.hpp"
#include "app/bridge_answers.hpp"
#include "app/command_response.hpp"
#include "app/json_compact.hpp"
#include "app/json_parse.hpp"
#include "pair_ratios.hpp"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <string>
#include <vector>

using namespace quor;
using namespace quor::bench;

namespace {

std::string clients_answer(int count) {
    std::string text = "{\"data\":{\"people_buyers\":[";
    for (int i = 0; i < count; ++i) {
        auto n = std::to_string(i);
        if (i) text += ',';
        text += "{\"id\":\"buy-gen-" + n + "\",\"name\":\"Cliente " + n + "\",\"lastName\":\"Generado\",\"email\":\"cliente" + n +
                "@correo.com.ar\",\"identificationType\":\"dni\",\"identificationNumber\":\"4" + n +
                "\",\"taxCondition\":\"CONSUMIDOR_FINAL\",\"isDefault\":false,\"avatar\":null,\"createdAt\":\"2026-11-02T10:00:00.000Z\","
                "\"buyer_businesses\":[{\"buyerType\":\"retail\",\"isActive\":true,\"businessId\":\"biz-almacen\"}],"
                "\"buyers_phones\":[{\"phone\":\"11 4555-" + n + "\",\"default\":true}],"
                "\"buyers_addresses\":[{\"street\":\"Av. Rivadavia\",\"streetNumber\":\"" + n + "\",\"city\":\"Buenos Aires\",\"state\":\"Ciudad Autónoma de Buenos Aires\",\"country\":\"Argentina\"}],"
                "\"rel_orders\":[{\"id\":\"ord-" + n + "\",\"currentRemainingAmount\":\"1250.50\",\"createdAt\":\"2026-11-02T10:00:00.000Z\",\"status\":\"delivered\"}],"
                "\"collections_initial_debts\":[],\"rel_orders_aggregate\":{\"aggregate\":{\"sum\":{\"currentRemainingAmount\":1250.5}}}}";
    }
    return text + "]}}";
}

std::size_t heap_in_use() {
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double ms_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// What the page receives, from the answer's text, either way: the envelope
// made around the text where it lies, as the dispatcher makes it.
std::string batch_for(std::string data_json) {
    auto envelope = CommandResponse::success_raw(std::move(data_json)).take_json_text();
    // Moved in, as the bridge's answers are (an initializer list would copy them).
    std::vector<BridgeAnswer> answers;
    answers.push_back({1, true, std::move(envelope), 1});
    return answers_json(std::move(answers));
}

}  // namespace

static void BM_LargeAnswerToTheBatch(benchmark::State& state) {
    const std::string answer = clients_answer(50'000);
    std::size_t value_heap = 0;
    std::size_t batch_size = 0;
    std::vector<double> write_again_ms;
    for (auto _ : state) {
        auto pairs = alternate(
            7,
            [&] {
                auto start = std::chrono::steady_clock::now();
                auto text =
                    compact_json_text(answer, JsonCharacters::ascii);  // as json_text_any_status
                write_again_ms.push_back(ms_since(start));
                auto batch = batch_for(std::move(*text));
                batch_size = batch.size();
                return ms_since(start);
            },
            [&] {
                auto start = std::chrono::steady_clock::now();
                std::size_t before = heap_in_use();
                auto value = parse_json(answer);
                value_heap = heap_in_use() - before;
                auto batch = batch_for(dump_compact(*value));
                return ms_since(start);
            });
        report_pairs(state, pairs, "ms");
    }
    state.counters["write_again_median_ms"] = median_of(write_again_ms);
    state.counters["answer_MB"] = static_cast<double>(answer.size()) / 1e6;
    state.counters["batch_MB"] = static_cast<double>(batch_size) / 1e6;
    state.counters["value_heap_MB"] = static_cast<double>(value_heap) / 1e6;
}
BENCHMARK(BM_LargeAnswerToTheBatch)->Iterations(1)->Unit(benchmark::kMillisecond);

// Where the page's batch is cut for reading in pieces (the web process
// extension does it on the page's thread before it makes the page's texts).
static void BM_LargeBatchCut(benchmark::State& state) {
    const std::string batch = batch_for(std::move(*compact_json_text(clients_answer(50'000))));
    std::size_t pieces = 0;
    for (auto _ : state) {
        auto cut = find_batch_pieces(batch, 4 << 20);
        pieces = cut ? cut->pieces.size() : 0;
        benchmark::DoNotOptimize(cut);
    }
    state.counters["batch_MB"] = static_cast<double>(batch.size()) / 1e6;
    state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_LargeBatchCut)->Iterations(5)->Unit(benchmark::kMillisecond);
