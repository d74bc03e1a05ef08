// The page's messages as the bridge takes them: the quick envelope reader must
// take or refuse every message exactly as reading it whole does.

#include "app/bridge_calls.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace quor;
using nlohmann::json;

namespace {

// Writes `levels` opening brackets and then as many closing ones: nested_arrays(3) is `[[[]]]`,
// three levels with the innermost array empty.
std::string nested_arrays(size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// The same outcome, whichever way the message was read.
void expect_same_as_whole(const std::string& text) {
    auto quick = read_bridge_calls(text);
    auto whole = read_bridge_calls_whole(text);
    // Must come before the calls are looked at: if just one reader refused the message, one of the
    // two optionals below would be empty. A fatal failure leaves this helper only, and the calling
    // loop goes on with its next message.
    ASSERT_EQ(quick.has_value(), whole.has_value()) << text;
    if (quick) {
        EXPECT_EQ(quick->calls, whole->calls) << text;
    }
}

// Serves both as a piece of the longer messages in the table and as a seed for the random edits.
const std::string kVersion = R"({"id":1,"cmd":"plugin:app|version","args":{}})";
// The raw pieces are joined around an ordinary "\n\t", which is a real line break and tab; inside
// a raw string it would be four characters. The arguments hold é once as an escape and once as its
// own bytes, and both must come out alike. The second call's arguments are a string with `}`, an
// escaped quote and `]` in it, so counting brackets without minding strings would end the
// arguments too early.
const std::string kBatch =
    R"([ {"id":2,"cmd":"rest_get","args":{"url":"http://x/caf\u00e9 é","n":[1,2.5e3,null,true]}} ,)"
    "\n\t"
    R"({"args":"a}\"]","cmd":"x","id":-3},{"id":4,"cmd":""}])";

}  // namespace

// Each row is held against the whole reader and also against calls written out by hand, so a
// mistake that both readers share still shows.
TEST(BridgeCalls, MessagesAreTakenOrRefusedAsReadingThemWhole) {
    // Opens two levels, the envelope and its `args`. With 510 arrays inside that makes 512, the
    // last depth taken; with 511 it makes 513 and is refused. A batch's own bracket is one more
    // level, so there 510 arrays already make 513.
    const std::string deep_body = R"({"id":1,"cmd":"rest_post","args":{"body":)";
    // The refused call keeps its id, so it can be answered, but its command is left empty and the
    // name appears only in this text. In a batch the refusal reaches the other calls too: the
    // sound version call beside the deep one comes back as "malformed call".
    const std::string too_deep = "invalid args `body` for command `rest_post`: JSON nested deeper than 512 levels";
    struct Case {
        const char* name;
        // Has to be a std::string: several rows contain a NUL, and its length counts that byte and
        // whatever follows, where a C string would end at it.
        std::string text;
        // True where the quick reader took the message on its own, false where it had to be read
        // whole. In the rows that expect nullopt the value is not compared.
        bool by_envelope;
        // An empty list is not the same as nullopt: the message was JSON, but held no call with an
        // id that can be answered, as with an id of 9223372036854775808.
        std::optional<std::vector<BridgeCall>> calls;  // nullopt: not JSON, nothing to answer
    } cases[] = {
        {"one call", kVersion, true, {{{1, "plugin:app|version"}}}},
        {"a batch, spaced, keys in any order, any arguments", kBatch, true,
         {{{2, "rest_get", json::parse(R"({"url":"http://x/café é","n":[1,2500.0,null,true]})")},
           {-3, "x", "a}\"]"},
           {4, ""}}}},
        {"no arguments: the empty object", R"({"id":5,"cmd":"x"})", true, {{{5, "x"}}}},
        {"an empty batch", " [ ] ", true, {{}}},
        // Not the plain form, read whole.
        {"an escaped key", R"({"\u0069d":6,"cmd":"x"})", false, {{{6, "x"}}}},
        {"a command name with an escape", R"({"id":7,"cmd":"caf\u00e9"})", false, {{{7, "café"}}}},
        {"another key", R"({"id":8,"cmd":"x","extra":[1]})", false, {{{8, "x"}}}},
        {"a key given twice: the last holds", R"({"id":9,"id":10,"cmd":"x"})", false, {{{10, "x"}}}},
        {"an id that is not an integer", R"([{"id":1.5,"cmd":"x"},{"id":"2","cmd":"x"},{"id":3,"cmd":"x"}])", false,
         {{{3, "x"}}}},
        {"no command", R"({"id":11})", false, {{{11, "", json::object(), "malformed call"}}}},
        {"a command that is not a string", R"({"id":12,"cmd":7})", false, {{{12, "", json::object(), "malformed call"}}}},
        {"something other than a call in a batch", R"([5,{"id":13,"cmd":"x"}])", false, {{{13, "x"}}}},
        {"a 19-digit id", R"({"id":1234567890123456789,"cmd":"x"})", false, {{{1234567890123456789, "x"}}}},
        // An id must fit in 64 signed bits: one beyond has nothing to answer to.
        {"the largest id", R"({"id":9223372036854775807,"cmd":"x"})", false, {{{9223372036854775807, "x"}}}},
        {"the smallest id", R"({"id":-9223372036854775808,"cmd":"x"})", false,
         {{{std::numeric_limits<std::int64_t>::min(), "x"}}}},
        {"one past the largest id", R"({"id":9223372036854775808,"cmd":"x"})", false, {{}}},
        {"one below the smallest id", R"({"id":-9223372036854775809,"cmd":"x"})", false, {{}}},
        {"a 20-digit id", R"([{"id":18446744073709551615,"cmd":"x"},{"id":99999999999999999999,"cmd":"x"}])",
         false, {{}}},
        {"a 40-digit id", R"({"id":1234567890123456789012345678901234567890,"cmd":"x"})", false, {{}}},
        // Not JSON.
        {"text after the message", kVersion + " x", false, std::nullopt},
        {"cut short", "[" + kVersion, false, std::nullopt},
        {"a missing comma", R"({"id":1 "cmd":"x"})", false, std::nullopt},
        {"an id with a leading zero", R"({"id":01,"cmd":"x"})", false, std::nullopt},
        {"arguments not UTF-8", "{\"id\":1,\"cmd\":\"x\",\"args\":\"\xff\"}", false, std::nullopt},
        {"a command name not UTF-8", "{\"id\":1,\"cmd\":\"\xc3\"}", false, std::nullopt},
        {"a control character in the command", "{\"id\":1,\"cmd\":\"a\tb\"}", false, std::nullopt},
        {"a byte order mark inside the text", "{\"id\":1,\"cmd\":\"x\",\"args\":\xef\xbb\xbf" "5}", false, std::nullopt},
        {"arguments that do not close", R"({"id":1,"cmd":"x","args":{"a":]})", false, std::nullopt},
        // A NUL byte is not JSON, wherever it stands.
        {"a NUL after a scalar argument", std::string(R"({"id":0,"cmd":"a","args":2)") + '\0' + "}", false,
         std::nullopt},
        {"a NUL and junk after the message", kVersion + '\0' + "junk", false, std::nullopt},
        {"a NUL at the very end", kVersion + '\0', false, std::nullopt},
        {"a NUL inside an argument's string", std::string(R"({"id":1,"cmd":"x","args":{"a":"b)") + '\0' + "c\"}}",
         false, std::nullopt},
        {"a NUL between the calls of a batch", "[" + kVersion + '\0' + "," + kVersion + "]", false, std::nullopt},
        {"a bare word", R"({"id":1,"cmd":"x","args":nul})", false, std::nullopt},
        // The depth limit counts the envelope's levels around the arguments.
        {"arguments at the depth limit", deep_body + nested_arrays(510) + "}}", true,
         {{{1, "rest_post", {{"body", json::parse(nested_arrays(510))}}}}}},
        {"arguments one level deeper", deep_body + nested_arrays(511) + "}}", false,
         {{{1, "", json::object(), too_deep}}}},
        {"in a batch, one level less", "[" + deep_body + nested_arrays(510) + "}}," + kVersion + "]", false,
         {{{1, "", json::object(), too_deep}, {1, "", json::object(), "malformed call"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expect_same_as_whole(c.text);
        auto read = read_bridge_calls(c.text);
        ASSERT_EQ(read.has_value(), c.calls.has_value());
        // Both are nullopt here, as the line above has made sure, so there are no calls to
        // compare.
        if (!read) continue;
        EXPECT_EQ(read->by_envelope, c.by_envelope);
        EXPECT_EQ(read->calls, *c.calls);
    }
}

// Runs 4000 rounds on each of the two seeds, every round starting again from the untouched seed.
// No outcome is written down here; the whole reader is the measure.
TEST(BridgeCalls, NoChangedByteMakesTheQuickReaderDiffer) {
    // Every message a byte away from a plain one (replaced, taken out, put in)
    // is read as reading it whole reads it.
    const std::string alphabet = "{}[],:\"\\ -01e.tnx\xff\xc3\xa9";
    // The fixed seed, with plain remainders in place of a standard distribution, gives the same
    // messages on every run and with every standard library, so a failure can be repeated.
    std::mt19937 random(38);
    for (const auto& seed : {kVersion, kBatch}) {
        for (int round = 0; round < 4000; ++round) {
            std::string text = seed;
            // One, two or three edits in turn: round 0 makes one, round 1 two, round 2 three,
            // round 3 one again.
            for (int edits = 1 + round % 3; edits > 0; --edits) {
                // The remainder needs a text that is not empty. At most three bytes are taken out
                // of seeds far longer than that, so the size never gets to zero. An inserted byte
                // goes before an existing one, never after the last.
                const auto at = random() % text.size();
                // Mostly bytes that mean something in JSON, so edits often hit its structure. \xff
                // can't occur in UTF-8, while \xc3 and \xa9 are the two halves of é and are
                // malformed when alone.
                const char byte = alphabet[random() % alphabet.size()];
                switch (random() % 3) {
                    case 0: text[at] = byte; break;
                    case 1: text.erase(at, 1); break;
                    default: text.insert(at, 1, byte);
                }
            }
            expect_same_as_whole(text);
        }
    }
}
