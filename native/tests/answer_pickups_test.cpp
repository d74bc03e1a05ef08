/*
 * Checks the store that holds answer batches until they are fetched. keep splits a batch into
 * parts and returns one token for each, take hands a part over and removes it, and drop_before
 * discards what was kept for earlier pages. The splitting rule, utf8_parts, and the notice that
 * lists the tokens are also tested directly.
 */
#include "app/answer_pickups.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

using namespace quor;

namespace {

auto text(std::string batch) { return std::make_shared<const std::string>(std::move(batch)); }

// Takes the parts in token order, which removes them from the store. A missing part is reported
// and skipped, so the caller's comparison still runs.
std::string joined(AnswerPickups& pickups, const std::vector<std::string>& tokens) {
    std::string text;
    for (const auto& token : tokens) {
        auto part = pickups.take(token);
        EXPECT_TRUE(part.has_value()) << token;
        if (part) text += part->bytes();
    }
    return text;
}

}  // namespace

TEST(AnswerPickups, EachPartIsHandedOutOnceToTheTokenItWasKeptUnder) {
    AnswerPickups pickups;
    auto tokens = pickups.keep(text("[{\"id\":1}]"), 3);
    ASSERT_EQ(tokens.size(), 1u);
    const auto& token = tokens[0];
    EXPECT_EQ(token.size(), 32u);
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);

    // None of these near misses may use up the part, because the right token must still find it
    // afterwards.
    EXPECT_FALSE(pickups.take("").has_value());
    EXPECT_FALSE(pickups.take(token.substr(0, 31)).has_value());
    EXPECT_FALSE(pickups.take(token + "0").has_value());
    EXPECT_EQ(pickups.take(token)->bytes(), "[{\"id\":1}]");
    EXPECT_FALSE(pickups.take(token).has_value());  // only once
    EXPECT_EQ(pickups.size(), 0u);
}

TEST(AnswerPickups, ALargeBatchIsKeptInPartsThatMakeItAgainInOrder) {
    // 10 MB of names with accents: several parts, none cut inside a character.
    std::string batch = "[";
    while (batch.size() < (std::size_t{10} << 20)) batch += "{\"name\":\"Muñoz Güemes — €\"},";
    batch.back() = ']';
    AnswerPickups pickups;
    auto tokens = pickups.keep(text(batch), 1);
    EXPECT_EQ(tokens.size(), 3u);
    EXPECT_EQ(joined(pickups, tokens), batch);
}

TEST(AnswerPickups, PartsAreCutBetweenWholeCharacters) {
    struct Case {
        std::string text;
        std::size_t part_bytes;
        std::vector<std::pair<std::size_t, std::size_t>> parts;
    };
    // Each expected pair is an offset and a length in bytes. In "abcñef" the ñ fills bytes 3 and
    // 4, so a cut at 4 would split it: the first part ends at 3 and the next holds ñ, e and f,
    // four bytes.
    const std::vector<Case> cases = {
        {"", 4, {}},
        {"abcdef", 4, {{0, 4}, {4, 2}}},
        {"abcñef", 4, {{0, 3}, {3, 4}}},                // "ñ" is two bytes: the cut moves before it
        {"a€bcde", 2, {{0, 1}, {1, 3}, {4, 2}, {6, 2}}},  // a character longer than a part stays whole
        {"a\x80\x80\x80\x80\x80z", 3, {{0, 6}, {6, 1}}},  // stray bytes: no character is cut
    };
    for (const auto& c : cases) EXPECT_EQ(utf8_parts(c.text, c.part_bytes), c.parts) << c.text;
}

TEST(AnswerPickups, TokensDifferAndBatchesOfPagesLeftAreDropped) {
    AnswerPickups pickups;
    std::set<std::string> tokens;
    for (int i = 0; i < 200; ++i)
        for (auto& token : pickups.keep(text("[]"), i < 100 ? 1 : 2)) tokens.insert(token);
    EXPECT_EQ(tokens.size(), 200u);
    // The bound is exclusive: dropping before 2 removes the 100 batches of page 1 and keeps the
    // 100 of page 2.
    pickups.drop_before(2);
    EXPECT_EQ(pickups.size(), 100u);
    pickups.drop_before(3);
    EXPECT_EQ(pickups.size(), 0u);
}

TEST(AnswerPickups, TheNoticeNamesWhereThePartsWaitAndTheCallsTheyAnswer) {
    auto notice = nlohmann::json::parse(answer_pickup_notice({"ab12", "cd34"}, {7, 9}));
    EXPECT_EQ(notice, nlohmann::json::parse(R"({"fetch":["/__quor/answers/ab12","/__quor/answers/cd34"],"ids":[7,9]})"));
}
