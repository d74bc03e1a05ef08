/*
 * Checks that append_ascii_json rewrites JSON text in pure ASCII without changing what it means,
 * with malformed UTF-8 turned into replacement characters.
 */
#include "app/ascii_json.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace quor;

namespace {

// The leading "<" shows that the text is appended and what the string already held is kept.
std::string ascii(std::string_view text) {
    std::string out = "<";
    append_ascii_json(out, text);
    return out;
}

}  // namespace

TEST(AsciiJson, CharactersBeyondAsciiBecomeTheirEscapes) {
    struct Case {
        std::string text, written;
    };
    const std::vector<Case> cases = {
        {"", "<"},
        {R"({"name":"Club Social","n":[1,2.5]})", R"(<{"name":"Club Social","n":[1,2.5]})"},
        {R"("Muñoz")", R"(<"Mu\u00f1oz")"},
        {R"("Güemes — 5 €")", R"(<"G\u00fcemes \u2014 5 \u20ac")"},
        {R"("😀")", R"(<"\ud83d\ude00")"},                     // past U+FFFF: a surrogate pair
        {"\"a\xff" "b\"", R"(<"a\ufffdb")"},                   // no character
        {"\"\xc0\xaf\"", R"(<"\ufffd\ufffd")"},                // an overlong form
        {"\"\xed\xa0\x80\"", R"(<"\ufffd\ufffd\ufffd")"},      // a surrogate written in UTF-8
        {"\"\xe2\x82\"", R"(<"\ufffd\ufffd")"},                // cut short
        {"\"" + std::string(13, 'x') + "ñ" + std::string(9, 'y') + "\"",  // past a word of eight bytes
         "<\"" + std::string(13, 'x') + "\\u00f1" + std::string(9, 'y') + "\""},
    };
    for (const auto& c : cases) EXPECT_EQ(ascii(c.text), c.written) << c.text;
}

TEST(AsciiJson, ReadsAsTheSameJson) {
    const std::string text = R"({"a":"Muñoz Güemes","b":["😀 ok","€"],"c":{"d":"plain"}})";
    std::string out;
    append_ascii_json(out, text);
    // The bytes are read as unsigned because a signed char above 0x7f would be negative and pass
    // this comparison.
    for (unsigned char c : out) EXPECT_LT(c, 0x80);
    EXPECT_EQ(nlohmann::json::parse(out), nlohmann::json::parse(text));
}
