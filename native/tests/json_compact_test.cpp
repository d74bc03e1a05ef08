// compact_json_text: a JSON text written again without building its value
// must give what reading it into a value and writing that gives, byte for
// byte, and refuse what the value reader refuses, with its reason.

#include "app/command_response.hpp"
#include "app/json_compact.hpp"
#include "app/json_parse.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using quor::compact_json_text;
using quor::dump_compact;
using quor::parse_json;

namespace {

std::string nested(std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

std::string through_a_value(const std::string& text) { return dump_compact(*parse_json(text)); }

}  // namespace

TEST(CompactJsonText, WritesWhatTheValueReaderAndWriterWrite) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"keys in byte order, at every level", R"({"b":1,"a":{"z":[{"y":2,"x":3}],"é":4,"A":5,"":6}})"},
        {"a repeated key keeps its last value", R"({"a":1,"b":2,"a":{"c":3},"a":[4]})"},
        {"white space anywhere", " \n{ \"a\" : [ 1 , { } , [ ] ] ,\t\"b\" : { \"c\" : null } }\r\n"},
        {"escapes and characters kept as they are",
         R"(["\"\\\/\b\f\n\r\t","\u0000\u001f\u007f","\u00f1and\u00fa \u20ac","\ud83d\ude00","ñandú € 😀","\u2028\u2029","</script>"])"},
        {"numbers as the writer writes them",
         "[0,-0,1,-1,1.0,1.50,-12.50,1e2,1E-7,2.5e+3,0.1,-1e-400,18446744073709551615,"
         "18446744073709551616,-9223372036854775808,-9223372036854775809,123456789012345678901234567890]"},
        {"scalars alone", R"("a text")"},
        {"a number alone", "42"},
        {"literals", "[true,false,null]"},
        {"a GraphQL answer",
         R"({"data":{"people_buyers":[{"name":"Ana","id":"b1","buyers_phones":[{"phone":"11 4"}]},{"id":"b2","name":"Jorge"}],"people_buyers_aggregate":{"aggregate":{"count":2}}}})"},
        {"as deep as allowed", nested(quor::max_json_depth)},
    };
    for (const auto& [name, text] : cases) {
        auto written = compact_json_text(text);
        ASSERT_TRUE(written.has_value()) << name << ": " << written.error();
        EXPECT_EQ(*written, through_a_value(text)) << name;
    }
}

TEST(CompactJsonText, RefusesWhatTheValueReaderRefusesWithItsReason) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"nothing", ""},
        {"white space only", "  \n"},
        {"an open object", "{"},
        {"a trailing comma", "[1,]"},
        {"text after the value", R"({"a":1} x)"},
        {"two values", "1 2"},
        {"a bare word", "nope"},
        {"invalid UTF-8 in a text", "[\"\xff\"]"},
        {"a raw control character in a text", "[\"a\tb\"]"},
        {"a NUL byte after the value", std::string("{\"a\":1}\0{}", 10)},
        {"a NUL byte inside a text", std::string("[\"a\0b\"]", 7)},
        {"a number beyond a double", "[1e400]"},
        {"one level too deep", nested(quor::max_json_depth + 1)},
    };
    for (const auto& [name, text] : cases) {
        auto written = compact_json_text(text);
        auto read = parse_json(text);
        ASSERT_FALSE(read.has_value()) << name;
        ASSERT_FALSE(written.has_value()) << name << " was written as " << *written;
        EXPECT_EQ(written.error(), read.error()) << name;
    }
}

TEST(CompactJsonText, WritesALargeListOfRecordsAsTheValueReaderDoes) {
    std::string text = "{\"data\":{\"rows\":[";
    for (int i = 0; i < 20000; ++i) {
        if (i) text += ',';
        text += "{\"z\":" + std::to_string(i) + ",\"name\":\"Cliente " + std::to_string(i) +
                " Generado \\\"ñ\\\"\",\"amount\":" + std::to_string(i) + ".25,\"tags\":[\"a\",null,{}],\"b\":{\"d\":1,\"c\":2}}";
    }
    text += "]}}";
    auto written = compact_json_text(text);
    ASSERT_TRUE(written.has_value()) << written.error();
    EXPECT_EQ(*written, through_a_value(text));
}
