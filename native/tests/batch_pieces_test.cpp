/*
 * Checks how a large JSON batch is cut for the page. find_batch_pieces picks a long list inside
 * the text and returns the path to it, its byte range and the ranges of its pieces, while
 * batch_skeleton gives the text with that list emptied. Most tests rebuild the value from these
 * with put_back and compare it with the original. The last one feeds damaged text and checks only
 * that the ranges stay in order and in bounds.
 */
#include "app/batch_pieces.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>

using namespace quor;
using nlohmann::json;

namespace {

// What the page does with a cut: each piece read as a list, the rows joined,
// the skeleton read and the rows put back where the path says.
json put_back(std::string_view batch, const BatchPieces& cut) {
    // Piece ranges exclude their end and carry no list brackets, so each is wrapped in a pair
    // before it is parsed.
    json rows = json::array();
    for (const auto& [begin, end] : cut.pieces)
        for (auto& row : json::parse("[" + std::string(batch.substr(begin, end - begin)) + "]"))
            rows.push_back(row);
    json whole = json::parse(batch_skeleton(batch, cut));
    json* at = &whole;
    // A number in the path indexes a list and a string names a member, so [1,"x",1] means the
    // second entry, its member x, then the second entry of that.
    for (const json& step : json::parse(cut.path_json))
        at = step.is_number() ? &(*at)[step.get<std::size_t>()] : &(*at)[step.get<std::string>()];
    EXPECT_EQ(*at, json::array()) << cut.path_json;
    *at = rows;
    return whole;
}

// The name holds brackets and braces inside a string, escaped quotes, and an escaped backslash
// right before the closing quote. A scanner that miscounts any of these loses its place in the
// rows.
std::string rows_text(int count) {
    std::string rows = "[";
    for (int i = 0; i < count; ++i) {
        if (i) rows += ',';
        rows += R"({"id":"b-)" + std::to_string(i) +
                R"(","name":"Muñoz, \"el [de] {la} esquina\"\\","n":[1,2,{"x":[]}]})";
    }
    return rows + "]";
}

// A value of any shape, lists long enough to be cut among them.
json random_value(std::mt19937& random, int depth) {
    // Below depth 4 only the four scalar kinds are drawn, which ends the recursion. Above that,
    // kinds 5 and 6 both fall to the default, so objects come up twice as often as lists.
    const int kind = depth > 4 ? static_cast<int>(random() % 4) : static_cast<int>(random() % 7);
    switch (kind) {
        case 0:
            return nullptr;
        case 1:
            return static_cast<int>(random() % 1000) - 500;
        case 2:
            return std::string("s\"],[{\\") + std::to_string(random() % 100);
        case 3:
            return random() % 2 == 0;
        case 4: {
            json list = json::array();
            const int count = static_cast<int>(random() % 40);
            for (int i = 0; i < count; ++i) list.push_back(random_value(random, depth + 1));
            return list;
        }
        default: {
            json object = json::object();
            const int count = static_cast<int>(random() % 5);
            for (int i = 0; i < count; ++i)
                object["k\"" + std::to_string(i)] = random_value(random, depth + 1);
            return object;
        }
    }
}

}  // namespace

TEST(BatchPieces, CutsTheTablesRowsAndTheyGoBackWhereTheyWere) {
    const std::string rows = rows_text(300);
    const std::string batch =
        R"([{"id":7,"ok":true,"value":{"error":null,"result":{"data":{"people_buyers":)" + rows +
        R"(,"people_buyers_aggregate":{"aggregate":{"count":300}}}}}},{"id":8,"ok":true,"value":[1,2]}])";
    // The 300 rows take about 23 KB, so a piece size of 2000 must give well over five pieces.
    const auto cut = find_batch_pieces(batch, 2000);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->path_json, R"([0,"value","result","data","people_buyers"])");
    // The list's range includes both of its brackets, unlike the ranges of the pieces.
    ASSERT_EQ(batch.substr(cut->list_begin, cut->list_end - cut->list_begin), rows);
    EXPECT_GT(cut->pieces.size(), 5u);
    for (const auto& [begin, end] : cut->pieces) {
        EXPECT_EQ(batch[begin], '{');
        EXPECT_EQ(batch[end - 1], '}');
    }
    // Whole entries, all of them, in order: the pieces and the commas between them are the list.
    std::string joined = "[";
    for (const auto& [begin, end] : cut->pieces)
        joined += (joined.size() > 1 ? "," : "") + batch.substr(begin, end - begin);
    EXPECT_EQ(joined + "]", rows);
    EXPECT_EQ(put_back(batch, *cut), json::parse(batch));
}

TEST(BatchPieces, LeavesWhatIsNotWorthCuttingOrCannotBeFollowed) {
    const std::string rows = rows_text(300);
    const struct {
        std::string name, batch;
    } cases[] = {
        {"a small batch", R"([{"id":1,"ok":true,"value":[1,2,3]}])"},
        {"one long string", "[\"" + std::string(10000, 'x') + "\"]"},
        {"one entry however large", "[" + rows_text(1) + "]"},
        {"a list never closed", "[{\"a\":" + rows},
        {"brackets that do not match", "[{\"a\":" + rows + "]]"},
        {"nested past 512 levels", std::string(600, '[') + rows + std::string(600, ']')},
    };
    // No cut is the expected answer both when there is nothing to gain and when the brackets
    // cannot be paired up. The 10000-character string is far over the piece size but has no
    // entries to cut between.
    for (const auto& c : cases) EXPECT_FALSE(find_batch_pieces(c.batch, 2000)) << c.name;
}

TEST(BatchPieces, FindsTheRowsWhereverTheyStand) {
    const std::string rows = rows_text(300);
    // The list at the top, a member name with escapes, whitespace everywhere,
    // and a shorter list before the longest.
    const std::string cases[] = {
        rows,
        "{\"a\\\"b\" : \n" + rows + " }",
        "[ " + rows_text(120) + " , { \"x\" : [ 1 , " + rows + " ] } ]",
    };
    // In the third case the list of 120 rows comes first, yet the path must lead to the longer one
    // of 300.
    const std::string paths[] = {"[]", R"(["a\"b"])", R"([1,"x",1])"};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const auto cut = find_batch_pieces(cases[k], 2000);
        ASSERT_TRUE(cut) << k;
        EXPECT_EQ(cut->path_json, paths[k]);
        EXPECT_EQ(put_back(cases[k], *cut), json::parse(cases[k])) << k;
    }
}

TEST(BatchPieces, AnyValuePutBackIsTheSameValue) {
    // A fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937 random(62);
    int cut_count = 0;
    for (int round = 0; round < 300; ++round) {
        const json value = random_value(random, 0);
        // An indent of -1 writes compact text and 1 puts line breaks and spaces between the
        // tokens, so both forms are cut.
        for (const int indent : {-1, 1}) {
            const std::string text = value.dump(indent);
            const auto cut = find_batch_pieces(text, 40);
            if (!cut) continue;
            ++cut_count;
            EXPECT_EQ(put_back(text, *cut), value) << text;
        }
    }
    EXPECT_GT(cut_count, 100);  // the values were worth cutting often enough to tell
}

// A changed byte may leave the text valid or not, so either outcome is accepted and nothing is
// said about the content.
TEST(BatchPieces, ATextAByteAwayFromValidStaysInsideItself) {
    const std::string valid = "{\"data\":{\"rows\":" + rows_text(60) + "}}";
    std::mt19937 random(7);
    const std::string strays = "[]{}\",:\\ x";
    for (int round = 0; round < 2000; ++round) {
        std::string text = valid;
        const std::size_t at = random() % text.size();
        if (random() % 2 == 0)
            text.erase(at, 1);
        else
            text[at] = strays[random() % strays.size()];
        const auto cut = find_batch_pieces(text, 500);
        if (!cut) continue;
        ASSERT_LT(cut->list_begin, cut->list_end);
        ASSERT_LE(cut->list_end, text.size());
        // Starting from the opening bracket, each piece must begin past the previous end, which
        // leaves room for the bracket or comma between them, and must end before the list does.
        std::size_t last = cut->list_begin;
        for (const auto& [begin, end] : cut->pieces) {
            ASSERT_LT(last, begin);
            ASSERT_LE(begin, end);
            ASSERT_LT(end, cut->list_end);
            last = end;
        }
    }
}
