#include "app/bridge_answers.hpp"
#include "app/command_response.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

using namespace quor;

namespace {

// The JSON text the script hands to the page, read back.
nlohmann::json batch_of(const std::string& script) {
    const std::string head = "window.__quorAnswers(";
    EXPECT_TRUE(script.starts_with(head) && script.ends_with(")")) << script;
    auto literal = nlohmann::json::parse(script.substr(head.size(), script.size() - head.size() - 1));
    return nlohmann::json::parse(literal.get<std::string>());
}

}  // namespace

TEST(BridgeAnswers, AnswersFromManyThreadsAreTakenInOneBatchScheduledOnce) {
    BridgeAnswers answers;
    std::atomic<int> schedules = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 8; ++i)
                if (answers.add({t * 8 + i, true, "{}", 1})) ++schedules;
        });
    for (auto& thread : threads) thread.join();

    EXPECT_EQ(schedules, 1);  // one main-thread turn for the whole burst
    auto taken = answers.take(1);
    std::set<std::int64_t> ids;
    for (const auto& answer : taken) ids.insert(answer.id);
    EXPECT_EQ(ids.size(), 64u);
    EXPECT_TRUE(answers.take(1).empty());
    EXPECT_TRUE(answers.add({65, true, "{}", 1})) << "after a take, the next answer schedules again";
}

TEST(BridgeAnswers, AnswersOfAnEarlierPageNeverReachTheNextOne) {
    // A page numbers its calls from 1 again: an old answer would resolve a new call.
    BridgeAnswers answers;
    answers.add({1, true, "\"old\"", 1});
    answers.add({1, true, "\"new\"", 2});
    auto taken = answers.take(2);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].text, "\"new\"");
}

TEST(BridgeAnswers, TheScriptCarriesEachAnswerAsTheHelperReadsIt) {
    // A value goes in as the command's own JSON (read once in the page, not a
    // string to read again); text that would end a script literal or a line
    // stays inside its string.
    const std::string awkward = "{\"result\":\"\\\")</script>\\u2028 \\n done\",\"n\":[1,2.5,null]}";
    auto batch = batch_of(answers_script(answers_json({{7, true, awkward, 1}, {8, false, "Command nosuch not found", 1}})));
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_EQ(batch[0], (nlohmann::json{{"id", 7}, {"ok", true}, {"value", nlohmann::json::parse(awkward)}}));
    EXPECT_EQ(batch[1], (nlohmann::json{{"id", 8}, {"ok", false}, {"error", "Command nosuch not found"}}));
    EXPECT_EQ(batch_of(answers_script(answers_json({{9, false, "Command bad \xff byte not found", 1}})))[0]["error"],
              "Command bad \xef\xbf\xbd byte not found");
    // What the dispatcher resolves with keeps to the batch's form, bad bytes and all.
    EXPECT_EQ(batch_of(answers_script(answers_json({{10, true, dump_compact(nlohmann::json("bad \xff byte")), 1}})))[0]["value"],
              "bad \xef\xbf\xbd byte");
}

TEST(BridgeAnswers, TheBatchIsTheSameWhereverItsLargestAnswerStandsAndWhateverItHolds) {
    // The batch is written around its largest answer where that is in ASCII
    // already, else copied: the text is the same either way.
    struct Case {
        std::string name;
        std::vector<BridgeAnswer> answers;
        std::string batch;
    };
    const std::string large = "{\"data\":[\"" + std::string(300, 'x') + "\",\"Mu\\u00f1oz\"]}";
    const std::string wide = "{\"data\":[\"" + std::string(300, 'x') + "\",\"Muñoz\"]}";
    const std::string wide_batched =
        "{\"data\":[\"" + std::string(300, 'x') + "\",\"Mu\\u00f1oz\"]}";
    const std::vector<Case> cases = {
        {"alone", {{1, true, large, 1}}, "[{\"id\":1,\"ok\":true,\"value\":" + large + "}]"},
        {"first, then a small one and a refusal",
         {{1, true, large, 1}, {2, true, "\"é\"", 1}, {3, false, "Command \"x\" not found", 1}},
         "[{\"id\":1,\"ok\":true,\"value\":" + large +
             "},{\"id\":2,\"ok\":true,\"value\":\"\\u00e9\"},{\"id\":3,\"ok\":false,\"error\":"
             "\"Command \\\"x\\\" not found\"}]"},
        {"between others",
         {{4, false, "no", 1}, {5, true, large, 1}, {6, true, "[1]", 1}},
         "[{\"id\":4,\"ok\":false,\"error\":\"no\"},{\"id\":5,\"ok\":true,\"value\":" + large +
             "},{\"id\":6,\"ok\":true,\"value\":[1]}]"},
        {"last",
         {{7, true, "null", 1}, {8, true, large, 1}},
         "[{\"id\":7,\"ok\":true,\"value\":null},{\"id\":8,\"ok\":true,\"value\":" + large + "}]"},
        {"not in ASCII: copied",
         {{9, true, "1", 1}, {10, true, wide, 1}},
         "[{\"id\":9,\"ok\":true,\"value\":1},{\"id\":10,\"ok\":true,\"value\":" + wide_batched +
             "}]"},
        {"refusals only, the longest first",
         {{11, false, std::string(40, 'r'), 1}, {12, false, "b", 1}},
         "[{\"id\":11,\"ok\":false,\"error\":\"" + std::string(40, 'r') +
             "\"},{\"id\":12,\"ok\":false,\"error\":\"b\"}]"},
        {"nothing", {}, "[]"},
    };
    for (const auto& c : cases) {
        auto batch = answers_json(c.answers);
        EXPECT_EQ(batch, c.batch) << c.name;
        EXPECT_TRUE(nlohmann::json::accept(batch)) << c.name;
    }
}

TEST(BridgeAnswers, ALargeAnswerInAsciiBecomesTheBatchInItsOwnMemory) {
    // Its writer leaves room around it (compact_json_text): not copied.
    std::string text = "{\"data\":\"" + std::string(1 << 20, 'a') + "\"}";
    text.reserve(text.size() + 128);
    const char* memory = text.data();
    std::vector<BridgeAnswer> answers;  // moved in, as the bridge's are
    answers.push_back({1, true, std::move(text), 1});
    auto batch = answers_json(std::move(answers));
    EXPECT_EQ(batch.data(), memory);
    EXPECT_TRUE(batch.starts_with("[{\"id\":1,\"ok\":true,\"value\":{\"data\":\"aaa"));
    EXPECT_TRUE(batch.ends_with("aaa\"}}]"));
}
