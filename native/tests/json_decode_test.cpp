/*
 * Checks how JSON values become typed ones and which texts a refusal carries. The decoders for
 * single values, such as decode::text and decode::i32, are handed to field, optional_field, list
 * and CommandArgs, which find the value and apply them. A refusal therefore starts at the decoder,
 * and CommandArgs puts the argument and the command in front of it. Most refusals are compared as
 * whole texts, so a change of wording shows up here.
 */
#include "app/command_args.hpp"
#include "app/json_decode.hpp"

#include <gtest/gtest.h>

using namespace quor;
using nlohmann::json;

// Both ends of the i32 range are accepted and the next number on either side is refused. A
// fraction, a number in quotes and null are refused by type, not converted.
TEST(JsonDecode, WholeNumbersAreRangeCheckedNeverWrapped) {
    struct Case {
        const char* input;
        bool ok;
        std::string error;
    };
    const Case cases[] = {
        {"2147483647", true, ""},
        {"-2147483648", true, ""},
        {"2147483648", false, "invalid value: integer `2147483648`, expected i32"},
        {"-2147483649", false, "invalid value: integer `-2147483649`, expected i32"},
        {"3.5", false, "invalid type: floating point `3.5`, expected i32"},
        {"\"7\"", false, "invalid type: string \"7\", expected i32"},
        {"null", false, "invalid type: null, expected i32"},
    };
    for (const auto& c : cases) {
        auto result = decode::i32(json::parse(c.input));
        EXPECT_EQ(result.has_value(), c.ok) << c.input;
        if (!c.ok) {
            EXPECT_EQ(result.error(), c.error) << c.input;
        }
    }
    // Wrapped, -1 would turn into 4294967295 and 256 into 0, both plausible numbers, so they must
    // be refused. The largest u64 has to pass whole, which a detour through a double would not
    // allow.
    EXPECT_FALSE(decode::u32(json(-1)).has_value());
    EXPECT_FALSE(decode::u8(json(256)).has_value());
    EXPECT_EQ(*decode::u64(json(18446744073709551615ull)), 18446744073709551615ull);
}

TEST(JsonDecode, TextMapsAndRecords) {
    EXPECT_TRUE(decode::text_map(json::parse(R"({"a":"1"})")).has_value());
    EXPECT_EQ(decode::text_map(json::parse(R"({"a":1})")).error(),
              "invalid type: integer `1`, expected a string");
    json record = json::parse(R"({"name":"x","n":null})");
    EXPECT_EQ(decode::field(record, "missing", decode::text).error(), "missing field `missing`");
    // The result has two layers: the outer one says whether decoding worked, the inner one whether
    // there was a value. Null is no error but an empty inner layer, hence the double dereference
    // on the next line.
    EXPECT_FALSE(decode::optional_field(record, "n", decode::i32)->has_value());
    EXPECT_EQ(**decode::optional_field(record, "name", decode::text), "x");
    auto list = decode::list(json::parse("[1,2,3]"), decode::i32);
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->size(), 3u);
    // One bad element refuses the whole list; the good ones before it are not returned.
    EXPECT_FALSE(decode::list(json::parse("[1,\"a\"]"), decode::i32).has_value());
}

// A missing key is named by the command's own text, a wrong type by the decoder's, and both follow
// the same opening words.
TEST(CommandArgs, RejectionTexts) {
    json args = json::parse(R"({"url":"http://x","headers":{"a":1},"params":null})");
    CommandArgs read("rest_get", args);
    EXPECT_EQ(read.required("body", decode::any).error(),
              "invalid args `body` for command `rest_get`: command rest_get missing required key body");
    EXPECT_EQ(read.optional("headers", decode::text_map).error(),
              "invalid args `headers` for command `rest_get`: invalid type: integer `1`, expected a string");
    // Null counts as no value even with decode::any.
    EXPECT_FALSE(read.optional("params", decode::any)->has_value());
    EXPECT_EQ(*read.required("url", decode::text), "http://x");

    // Arguments that are not an object: every key counts as missing.
    json not_object = json::array();
    EXPECT_EQ(CommandArgs("test_printer", not_object).required("config", decode::any).error(),
              "invalid args `config` for command `test_printer`: command test_printer missing "
              "required key config");
}
