// compact_json_text: a JSON text written again without building its value
// must give what reading it into a value and writing that gives, byte for
// byte, and refuse what the value reader refuses, with its reason. Written in
// ASCII, it must give that text in ASCII (append_ascii_json), and refuse alike.

#include "app/json_compact.hpp"
#include "app/ascii_json.hpp"
#include "app/command_response.hpp"
#include "app/json_parse.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

using quor::compact_json_text;
using quor::dump_compact;
using quor::JsonCharacters;
using quor::parse_json;

namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;

// The innermost array is empty, so the number of opening brackets is the depth: nested(2) is [[]].
std::string nested(std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// Each level is an object with a single member, and a number sits in the innermost one: two levels
// give {"k":{"k":1}}. The number itself adds no level, so the depth limit is met at the same count
// as with arrays.
std::string nested_objects(std::size_t levels) {
    std::string text;
    for (std::size_t i = 0; i < levels; ++i) text += "{\"k\":";
    text += "1";
    return text + std::string(levels, '}');
}

// append_ascii_json adds to what the string already holds, so it starts from an empty one here.
std::string in_ascii(const std::string& text) {
    std::string out;
    quor::append_ascii_json(out, text);
    return out;
}

// Either way, what the value reader and writer make of the text; in ASCII,
// that text in ASCII.
void expect_as_through_a_value(const std::string& name, const std::string& text) {
    // The value reader's verdict is taken once and is the reference for both ways of writing. No
    // expectation is passed in, so the helper also serves texts whose validity the caller does not
    // know, such as the randomly changed ones.
    auto read = parse_json(text);
    for (auto characters : {JsonCharacters::as_they_stand, JsonCharacters::ascii}) {
        const bool ascii = characters == JsonCharacters::ascii;
        const std::string how = name + (ascii ? " (in ASCII)" : "");
        auto written = compact_json_text(text, characters);
        if (read) {
            ASSERT_TRUE(written.has_value()) << how << ": " << written.error();
            // The expected ASCII is made by escaping the finished compact text, not by a second
            // writer. The two ways may therefore differ in how characters are spelled, but not in
            // key order, numbers or white space.
            EXPECT_EQ(*written, ascii ? in_ascii(dump_compact(*read)) : dump_compact(*read)) << how;
        } else {
            ASSERT_FALSE(written.has_value()) << how << " was written as " << *written;
            // The reason must be the same text in both ways of writing: asking for ASCII may not
            // change why something is refused.
            EXPECT_EQ(written.error(), read.error()) << how;
        }
    }
}

// The check before the comparison matters: without it, a case that both sides refuse would count
// as agreement, and a mistyped text would pass unnoticed. A failed ASSERT here also ends the loop,
// so the cases after it do not run.
void expect_written(const Cases& cases) {
    for (const auto& [name, text] : cases) {
        ASSERT_TRUE(parse_json(text).has_value()) << name;
        expect_as_through_a_value(name, text);
    }
}

// The counterpart of expect_written: it first makes sure that the value reader does refuse the
// text, since two sides that both accept it would agree as well.
void expect_refused(const Cases& cases) {
    for (const auto& [name, text] : cases) {
        ASSERT_FALSE(parse_json(text).has_value()) << name;
        expect_as_through_a_value(name, text);
    }
}

// A back-office answer shaped like the debtors' read: keys in the query's
// order (not byte order), nested records, accents, escapes, amounts.
std::string clients_answer(int count) {
    std::string text = "{\"data\":{\"people_buyers\":[";
    for (int i = 0; i < count; ++i) {
        auto n = std::to_string(i);
        if (i) text += ',';
        text += "{\"id\":\"buy-gen-" + n + "\",\"name\":\"Cliente " + n +
                (i % 7 == 0 ? " \\\"el de la esquina\\\" \\u00f1\\/\\t" : "") +
                "\",\"lastName\":\"Generado\",\"email\":\"cliente" + n +
                "@correo.com.ar\",\"identificationNumber\":\"4" + n +
                "\",\"isDefault\":false,\"avatar\":null,\"createdAt\":\"2026-11-02T10:00:00.000Z\","
                "\"buyer_businesses\":[{\"buyerType\":\"retail\",\"isActive\":true,\"businessId\":\"biz-almacen\"}],"
                "\"buyers_addresses\":[{\"street\":\"Av. Rivadavia\",\"streetNumber\":\"" + n +
                "\",\"state\":\"Ciudad Autónoma de Buenos Aires\",\"country\":\"Argentina\"}],"
                "\"rel_orders\":[{\"id\":\"ord-" + n + "\",\"currentRemainingAmount\":\"1250.50\",\"status\":\"delivered\"}],"
                "\"collections_initial_debts\":[],\"rel_orders_aggregate\":{\"aggregate\":{\"sum\":"
                "{\"currentRemainingAmount\":" + std::to_string(i * 1.25) + "},\"count\":" + n + "}}}";
    }
    // The closing members add number spellings that the loop does not produce: a negative zero and
    // an exponent with a capital E and a plus sign.
    return text + "]},\"extensions\":{\"cost\":-0,\"took\":1E+2}}";
}

}  // namespace

// Order goes by the bytes of the key: in the nested object of the first case the empty key comes
// first, then A, z and é, whose first byte 0xC3 lies above all of ASCII. The depth limit is
// inclusive, so exactly max_json_depth levels are still written.
TEST(CompactJsonText, WritesWhatTheValueReaderAndWriterWrite) {
    expect_written({
        {"keys in byte order, at every level", R"({"b":1,"a":{"z":[{"y":2,"x":3}],"é":4,"A":5,"":6}})"},
        {"keys already in order", R"({"a":1,"b":{"c":2,"d":3},"e":[]})"},
        {"a GraphQL answer",
         R"({"data":{"people_buyers":[{"name":"Ana","id":"b1","buyers_phones":[{"phone":"11 4"}]},{"id":"b2","name":"Jorge"}],"people_buyers_aggregate":{"aggregate":{"count":2}}}})"},
        {"a text alone", R"("a text")"},
        {"a number alone", " 42 "},
        {"literals", "[true,false,null]"},
        {"empty containers", R"([{},[],{"a":{}},{"b":[]},[[]],[{}]])"},
        {"empty containers with white space inside", "[ { } , [\n] ,{\t\"a\" : { \r} } ]"},
        {"white space anywhere", " \n{ \"a\" : [ 1 , { } , [ ] ] ,\t\"b\" : { \"c\" : null } }\r\n"},
        {"a byte order mark before the text", "\xEF\xBB\xBF{\"b\":1,\"a\":2}"},
        {"as deep as allowed, arrays", nested(quor::max_json_depth)},
        {"as deep as allowed, objects", nested_objects(quor::max_json_depth)},
    });
}

TEST(CompactJsonText, WritesTextsAsTheValueWriterEscapesThem) {
    expect_written({
        {"the short escapes", R"(["\"\\\/\b\f\n\r\t"])"},
        {"control characters by number", R"(["\u0000\u0001\u001f\u001F\u0008\u000a"])"},
        {"quote and backslash by number", R"(["\u0022\u005c\u005C\u002F"])"},
        {"DEL and beyond, as they stand", "[\"\\u007f\x7f\\u0080\\u00e9\\u00E9\\u20ac\\uffff\\u2028\\u2029\"]"},
        {"surrogate pairs, either case", R"(["\ud83d\ude00","\uD83D\uDE00","\ud800\udc00","\udbff\udfff"])"},
        {"escapes between plain runs", R"(["a\nb\\c\"d\u00f1e","\n","\\\\\\","x\u0000"])"},
        {"UTF-8 at the edges of each length",
         "[\"\xC2\x80 \xDF\xBF \xE0\xA0\x80 \xED\x9F\xBF \xEE\x80\x80 \xEF\xBF\xBF \xF0\x90\x80\x80 "
         "\xF1\x80\x80\x80 \xF4\x8F\xBF\xBF\"]"},
        {"accents and emoji as they stand", R"(["ñandú € 😀","</script>"])"},
    });
}

// 18446744073709551615 is the largest unsigned 64-bit integer, and the number after it no longer
// fits. 9007199254740993 is 2^53 + 1, which a 64-bit integer holds exactly but a double cannot, so
// the same digits with .0 lose the last unit. The longest token has 400 zeros and e-390: its
// digits alone exceed a double, yet the value is 1e10, so range can be judged only with the
// exponent counted in. 1e-400 is too small for a double and is still accepted.
TEST(CompactJsonText, WritesNumbersAsTheValueWriterWritesThem) {
    expect_written({
        {"integers", "[0,-0,1,-1,42,1000000]"},
        {"the edges of 64 bits",
         "[18446744073709551615,18446744073709551616,-9223372036854775808,-9223372036854775809,"
         "9223372036854775807,9223372036854775808,123456789012345678901234567890]"},
        {"fractions", "[1.0,1.50,-12.50,0.1,0.30000000000000004,-0.0,0.0,1250.5,3.141592653589793]"},
        {"exponents", "[1e2,1E2,1E+2,1e-2,1E-7,2.5e+3,0e0,-0e-0,1e21,1e22,123e-20,1.7976931348623157e308]"},
        {"below the smallest double", "[1e-400,-1e-400,4.9e-324,2.2250738585072014e-308]"},
        {"integers beyond a double's precision", "[9007199254740993,-9007199254740993.0]"},
        {"a token longer than any short one",
         "[0." + std::string(80, '1') + ",1" + std::string(70, '0') + "," + std::string(1, '1') +
             std::string(400, '0') + "e-390]"},
    });
}

TEST(CompactJsonText, KeepsARepeatedKeysLastValueInKeyOrder) {
    std::string many = "{";
    // Counting down from 40, the keys run k15 to k0 and then k24 to k1, so k1 to k15 come twice
    // and the later, smaller number stays: k15 is first 40, then 15. k3 gets 28, then 3, and
    // finally the text after the loop. In byte order k10 comes before k2.
    for (int i = 40; i > 0; --i) many += "\"k" + std::to_string(i % 25) + "\":" + std::to_string(i) + ",";
    many += "\"k3\":\"last\"}";
    expect_written({
        {"a repeated key", R"({"a":1,"b":2,"a":{"c":3},"a":[4]})"},
        {"repeated keys in order otherwise", R"({"a":1,"a":2,"b":3,"b":4})"},
        {"a key repeated by an escape", R"({"a":1,"\u0061":2,"b":3})"},
        {"a repeated key in a nested object", R"([{"x":{"b":1,"b":{"z":1,"y":2}},"w":0}])"},
        {"many members out of order, some repeated", many},
        {"keys that sort differently decoded",
         R"({"#":1,"\"":2,"]":3,"\\":4," ":5,"\n":6,"\u001f":7,"\u0000":8,"a\u0000":9,"a":10,"ab":11})"},
        {"keys of accents written either way", R"({"\u00e9":1,"f":2,"é":3,"\ud83d\ude00":4,"\uffff":5})"},
    });
}

// The reason is compared as well as the refusal, which matters most where a text has two faults,
// as in the last case: the one reported must be the one the value reader reports. A byte order
// mark is accepted once and only as the very first bytes, so one after a space, a second one and a
// partial one are all refused.
TEST(CompactJsonText, RefusesWhatTheValueReaderRefusesWithItsReason) {
    expect_refused({
        {"nothing", ""},
        {"white space only", "  \n"},
        {"an open object", "{"},
        {"an open array", "[1,"},
        {"a closer alone", "]"},
        {"a trailing comma", "[1,]"},
        {"a trailing comma in an object", R"({"a":1,})"},
        {"a comma alone", "{,}"},
        {"two commas", "[1,,2]"},
        {"no comma", "[1 2]"},
        {"a key without a value", R"({"a"})"},
        {"a colon without a value", R"({"a":})"},
        {"no colon", R"({"a" 1})"},
        {"a number as a key", "{1:2}"},
        {"the wrong closer", R"({"a":1])"},
        {"the other wrong closer", "[1}"},
        {"text after the value", R"({"a":1} x)"},
        {"a second value", "{} {}"},
        {"two numbers", "1 2"},
        {"a bare word", "nope"},
        {"a literal cut short", "[tru]"},
        {"a literal run on", "truex"},
        {"a literal in capitals", "True"},
        {"a literal at the end", "nul"},
        {"a part of a byte order mark", "\xEF\xBB{}"},
        {"a byte order mark after white space", " \xEF\xBB\xBF{}"},
        {"two byte order marks", "\xEF\xBB\xBF\xEF\xBB\xBF{}"},
        {"one level too deep, arrays", nested(quor::max_json_depth + 1)},
        {"one level too deep, objects", nested_objects(quor::max_json_depth + 1)},
        {"too deep and then a syntax error", nested(quor::max_json_depth + 1) + ","},
    });
}

// Too large is refused, whether it is written as 1e400 or as a 1 with 400 zeros, whereas too small
// (1e-400) is accepted among the written numbers. A shared "out of range" answer for both ends
// would break one of the two tests.
TEST(CompactJsonText, RefusesTheNumbersTheValueReaderRefuses) {
    expect_refused({
        {"a leading zero", "[01]"},
        {"a minus alone", "[-]"},
        {"a minus and a letter", "-a"},
        {"two minus signs", "--1"},
        {"a plus sign", "+1"},
        {"a point without digits after it", "[1.]"},
        {"a point without digits before it", "[.5]"},
        {"a point and an exponent", "[1.e5]"},
        {"an exponent without digits", "[1e]"},
        {"an exponent with a sign alone", "[1e+]"},
        {"two points", "[1.5.3]"},
        {"hex", "0x10"},
        {"beyond a double", "[1e400]"},
        {"beyond a double, negative", "[-1e400]"},
        {"beyond a double, in many digits", "[1" + std::string(400, '0') + "]"},
        {"infinity", "Infinity"},
        {"not a number", "[NaN]"},
    });
}

// The cases with a NUL byte pass the length explicitly, because a string built from the bare
// literal would end at that byte and test a shorter text. The UTF-8 cases sit just outside the
// valid ranges: E0 9F BF would be U+07FF, which fits in two bytes, ED A0 80 would be the surrogate
// U+D800, and F4 90 80 80 would be U+110000, one past the last character.
TEST(CompactJsonText, RefusesTextsTheValueReaderRefuses) {
    expect_refused({
        {"no closing quote", "[\"abc"},
        {"a backslash at the end", "[\"abc\\"},
        {"an unknown escape", R"(["\x41"])"},
        {"a short unicode escape", R"(["\u12"])"},
        {"a unicode escape that is not hex", R"(["\u12G4"])"},
        {"a high surrogate alone", R"(["\ud800"])"},
        {"a high surrogate and a letter", R"(["\ud800x"])"},
        {"a high surrogate and another escape", R"(["\ud800\n"])"},
        {"a high surrogate and a character", R"(["\ud800\u0041"])"},
        {"two high surrogates", R"(["\ud800\ud800"])"},
        {"a low surrogate alone", R"(["\udc00"])"},
        {"a low surrogate first", R"(["\udfff\ud800"])"},
        {"a raw tab", "[\"a\tb\"]"},
        {"a raw line break", "[\"a\nb\"]"},
        {"a raw control character", "[\"a\x01\"]"},
        {"a raw unit separator", "[\"\x1f\"]"},
        {"a raw control character in a key", "{\"a\x02\":1}"},
        {"a NUL byte inside a text", std::string("[\"a\0b\"]", 7)},
        {"a NUL byte in a key", std::string("{\"a\0\":1}", 8)},
        {"a NUL byte after the value", std::string("{\"a\":1}\0{}", 10)},
        {"a NUL byte before the value", std::string("\0[]", 3)},
        {"a stray continuation byte", "[\"\x80\"]"},
        {"another stray continuation byte", "[\"a\xBF\"]"},
        {"an overlong two bytes", "[\"\xC0\x80\"]"},
        {"another overlong two bytes", "[\"\xC1\xBF\"]"},
        {"an overlong three bytes", "[\"\xE0\x80\x80\"]"},
        {"the highest overlong three bytes", "[\"\xE0\x9F\xBF\"]"},
        {"an overlong four bytes", "[\"\xF0\x80\x80\x80\"]"},
        {"the highest overlong four bytes", "[\"\xF0\x8F\xBF\xBF\"]"},
        {"a surrogate in UTF-8", "[\"\xED\xA0\x80\"]"},
        {"the last surrogate in UTF-8", "[\"\xED\xBF\xBF\"]"},
        {"beyond U+10FFFF", "[\"\xF4\x90\x80\x80\"]"},
        {"a lead byte of no length", "[\"\xF5\x80\x80\x80\"]"},
        {"0xFF", "[\"\xff\"]"},
        {"two bytes cut short", "[\"\xC3\"]"},
        {"three bytes cut short", "[\"\xE2\x82\"]"},
        {"four bytes cut short", "[\"\xF0\x9F\x98\"]"},
        {"a sequence cut by the end of the text", "[\"\xC3"},
        {"a continuation replaced by ASCII", "[\"\xE2x\xAC\"]"},
        {"invalid UTF-8 in a key", "{\"\xC3(\":1}"},
        {"invalid UTF-8 after an escape", "[\"\\n\xff\"]"},
    });
}

// Strings are checked eight bytes at a time: whatever needs a look must be
// found at each place of a word, and at the end of the text.
TEST(CompactJsonText, FindsWhatNeedsALookAtEveryPlaceOfAWord) {
    // Valid and invalid pieces are mixed on purpose: the value reader decides for each text
    // whether it is to be written or refused.
    const std::vector<std::string> looks = {"é", "€", "😀", "\\n", "\\\"", "\\u00f1", "\\/", "\x7f",
                                            "\x01", "\xff", "\xC3", "\xED\xA0\x80", "\t"};
    for (const auto& look : looks) {
        // With the opening quote in front, the piece starts at offset 1 to 18, so it meets each of
        // the eight places of a word at least twice, in the first word and in later ones.
        for (std::size_t before = 0; before <= 17; ++before) {
            // With nothing after it the piece stands right before the closing quote. Nine letters
            // leave more than a whole word of plain text behind it.
            for (std::size_t after : {0, 3, 9}) {
                std::string text = "\"" + std::string(before, 'a') + look + std::string(after, 'b') + "\"";
                expect_as_through_a_value("\"" + look + "\" after " + std::to_string(before), text);
                // The brace moves the text one byte further on. The second key also makes order
                // matter: "añ" has to be written after "a", though it is read first.
                expect_as_through_a_value("the same as a key", "{" + text + ":1,\"a\":2}");
            }
        }
    }
}

// Of these clients 715 have escapes in their name, every seventh from 0 on. The whole output is
// compared, in both ways of writing.
TEST(CompactJsonText, WritesALargeAnswerAsTheValueReaderDoes) {
    std::string text = clients_answer(5000);
    expect_as_through_a_value("5,000 clients", text);
}

// A large answer's text is reserved once, with room for the escapes of a
// shop's answer and for the envelope and the page's batch around it (81
// bytes): they are then made in its memory, not copied into fresh memory. A
// text with more beyond ASCII than that room grows the output, and is written
// all the same.
TEST(CompactJsonText, LeavesRoomForAShopsEscapesAndForTheBatchAroundIt) {
    // The second text needs no escape at all, so it shows that the spare room is there even when
    // nothing in the text asks for it.
    std::vector<std::string> shops = {clients_answer(300), "[\"" + std::string(5000, 'a') + "\"]"};
    std::string accents = "[";
    for (int i = 0; i < 2000; ++i)
        accents += (i ? "," : "") + std::string("\"Ciudad Autónoma de Buenos Aires ") +
                   std::to_string(i) + "\"";
    shops.push_back(accents + "]");
    for (const auto& text : shops) {
        for (auto characters : {JsonCharacters::as_they_stand, JsonCharacters::ascii}) {
            auto written = compact_json_text(text, characters);
            ASSERT_TRUE(written.has_value());
            // Room at the end is asked of the finished text in both ways, so the escapes may not
            // use up what is kept for the envelope.
            EXPECT_GE(written->capacity(), written->size() + 81) << text.substr(0, 12);
            // A string that outgrows its memory usually moves to a block of twice the size, so a
            // capacity below twice the input stands for an output that stayed where it was first
            // reserved.
            EXPECT_LT(written->capacity(), 2 * text.size())
                << text.substr(0, 12) << ": grown by a copy";
        }
    }
    // In ASCII ñ grows from 2 bytes to 6, € from 3 to 6, and the emoji from 4 to 12 as a surrogate
    // pair. Here only the content is checked, not the capacity, since growing is allowed.
    for (std::string dense : {"ñ", "€", "😀"}) {
        std::string text = "{\"k" + dense + "\":[";
        for (int i = 0; i < 2000; ++i) text += (i ? ",\"" : "\"") + dense + dense + "\"";
        expect_as_through_a_value("every character beyond ASCII: " + dense, text + "]}");
    }
}

// Texts a byte away from valid ones, each way the reader may take them:
// whichever it takes is written alike, whichever it refuses is refused alike.
TEST(CompactJsonText, AgreesWithTheValueReaderOnTextsAByteAwayFromValidOnes) {
    // The seeds cover different ground: nested records, a repeated key with escapes and a
    // surrogate pair, and raw UTF-8 beside numbers at the edges of 64 bits.
    const std::vector<std::string> seeds = {
        clients_answer(2),
        R"({"b":[1,-0,1.5e3,{"d":"\u00e9\ud83d\ude00","c":null}],"a":true,"b":"\"\\\/"})",
        "[\"ñ€😀\",0.1,18446744073709551616,-9223372036854775808,{\"\\u0022\":1,\"#\":2}]",
    };
    // The bytes are those that mean something to a JSON reader, so a change often lands near valid
    // syntax. The NUL is added separately because the literal would end at it.
    const std::string bytes =
        "{}[]\",:\\/0123456789.-+eEtrufalsn u\x01\x7f\x80\xBF\xC3\xED\xF0\xFF" + std::string(1, '\0');
    // The seed is fixed and the sequence of mt19937 is set by the standard, so a failure comes
    // back on the next run with the same text.
    std::mt19937 random(62);
    for (const auto& seed : seeds) {
        for (int i = 0; i < 1500; ++i) {
            // Each round starts from the untouched seed, so changes do not pile up and a text is
            // at most one byte from a valid one. A replacement may even put back the byte that was
            // there.
            std::string text = seed;
            std::size_t at = random() % text.size();
            char byte = bytes[random() % bytes.size()];
            switch (random() % 3) {
                case 0: text[at] = byte; break;
                case 1: text.insert(at, 1, byte); break;
                default: text.erase(at, 1);
            }
            expect_as_through_a_value("a change at byte " + std::to_string(at), text);
            // An ASSERT in the helper leaves only the helper. Without this check one fault could
            // be reported again for the rest of the 4,500 texts.
            if (HasFatalFailure()) return;
        }
    }
}
