/*
 * Pins down the exact bytes that printer text, barcodes and QR codes become. Text goes through
 * helpers that map it to one byte per character, upper-case it, format numbers or cut it, while
 * the push functions append finished command or line bytes to a buffer the caller owns. Since they
 * append, a test that reuses its buffer clears it between calls. Bytes are compared as hex text,
 * so a mismatch is readable.
 */
#include "printer/escpos.hpp"
#include "printer/unicode_text.hpp"
#include "support/printer_fixtures.hpp"

#include <gtest/gtest.h>

using namespace quor::printer;
using quor::test::H;
using quor::test::to_hex;
using quor::test::operator+;

TEST(PrinterText, SpanishCharactersMapToCodePage437AndTheRestToQuestionMarks) {
    struct Case {
        const char* text;
        const char* hex;
    };
    const Case cases[] = {
        {"Café", "43 61 66 82"},
        {"CAFÉ", "43 41 46 90"},
        {"Ñandú", "A5 61 6E 64 A3"},
        {"¿Año?", "A8 41 A4 6F 3F"},
        {"¡ü Ü °í ó á", "AD 81 20 9A 20 F8 A1 20 A2 20 A0"},
        {"ÁÍÓÚ", "41 49 4F 55"},  // capitals the table lacks print as their base letters
        {"FERRETERÍA LÓPEZ", "46 45 52 52 45 54 45 52 49 41 20 4C 4F 50 45 5A"},
        {"a\x1b@\nb\x7f", "61 3F 40 3F 62 7F"},  // control bytes can never become commands
        {"e\xcc\x81", "65 3F"},                   // base letter and combining mark
        {"E\xcc\x81", "45 3F"},
        {"ÀÃÕ€", "3F 3F 3F 3F"},                  // not in the table
        {"\xf0\x9f\x98\x80!", "3F 21"},           // an emoji is one character
        {"\xff", "3F"},                           // not UTF-8 at all
    };
    for (const auto& c : cases) EXPECT_EQ(to_hex(encode_printer_text(c.text)), c.hex) << c.text;
}

TEST(PrinterText, EveryCharacterOfCodePage437PrintsAsItsOwnByte) {
    // Code page 437 from 80 to FF, in byte order (FF is the no-break space).
    const std::string page =
        "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»"
        "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
        "αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0";
    Bytes expected;
    // The counter is an int because a std::uint8_t can't exceed 0xFF, so the loop would not end.
    for (int byte = 0x80; byte <= 0xFF; ++byte) expected.push_back(static_cast<std::uint8_t>(byte));
    EXPECT_EQ(to_hex(encode_printer_text(page)), to_hex(expected));
}

// Full casing can lengthen the text, as ß becomes SS, so widths have to be measured after it.
TEST(PrinterText, UpperCasingIsFullAndLocaleFree) {
    EXPECT_EQ(to_upper_any_locale("Ferretería López"), "FERRETERÍA LÓPEZ");
    EXPECT_EQ(to_upper_any_locale("straße ñandú"), "STRASSE ÑANDÚ");
    EXPECT_EQ(to_upper_any_locale("istanbul"), "ISTANBUL");  // no Turkish dotted İ
}

TEST(PrinterText, MoneyHasTwoDecimalsRoundedHalfToEvenAndACommaNoSeparators) {
    struct Case {
        double amount;
        const char* text;
    };
    const Case cases[] = {
        {0, "$ 0,00"},
        {1234.5, "$ 1234,50"},
        {10000000, "$ 10000000,00"},
        {1234567.5, "$ 1234567,50"},
        {0.125, "$ 0,12"},  // an exact tie goes to the even digit
        {0.375, "$ 0,38"},
        {2.675, "$ 2,67"},  // the double lies just below the tie
        {-5, "$ -5,00"},
        {-0.0, "$ -0,00"},
        {-0.001, "$ -0,00"},
        {99999999999999.99, "$ 99999999999999,98"},  // the double holds ...99,984375
        {1e20, "$ 100000000000000000000,00"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_money(c.amount), c.text) << c.amount;
    // The largest double has 309 integer digits, and they are written out in full between the 2
    // characters of "$ " and the 3 of ",00".
    EXPECT_EQ(format_money(1.7976931348623157e308).size(), 2 + 309 + 3);
}

TEST(PrinterText, QuantitiesAreShortestRoundTripWithoutExponents) {
    struct Case {
        double quantity;
        const char* text;
    };
    const Case cases[] = {
        {2, "2"},         {1.5, "1.5"},
        {0.25, "0.25"},   {0.1 + 0.2, "0.30000000000000004"},
        {1e21, "1000000000000000000000"}, {1e-7, "0.0000001"},
        {0.75, "0.75"},   {-3, "-3"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_quantity(c.quantity), c.text);
}

TEST(PrinterText, TruncationCountsCharactersAndEndsInDots) {
    EXPECT_EQ(truncate_text(std::string(26, 'a'), 26), std::string(26, 'a'));
    // One character over the limit costs three more to make room for the dots: 26 - 3 = 23 letters
    // stay. A limit below three still gives the whole "...", which is then wider than the limit.
    EXPECT_EQ(truncate_text(std::string(27, 'a'), 26), std::string(23, 'a') + "...");
    EXPECT_EQ(truncate_text("abcde", 2), "...");
    EXPECT_EQ(truncate_text("Jamón crudo", 8), "Jamón...");  // ó is one character
}

TEST(PrinterText, LinesRulesAndTwoColumns) {
    Bytes out;
    push_rule(out, '=', 0);
    EXPECT_EQ(to_hex(out), "0A");
    out.clear();
    push_two_columns(out, "Subtotal:", "$ 1234,50", 48);
    // The gap is 48 - 9 - 9 = 30 spaces, and the line feed makes 49 bytes.
    EXPECT_EQ(out.size(), 49u);
    EXPECT_EQ(std::string(out.begin() + 9, out.begin() + 39), std::string(30, ' '));
    out.clear();
    push_two_columns(out, std::string(30, 'L'), std::string(30, 'R'), 48);
    EXPECT_EQ(out.size(), 61u);  // no space, nothing cut
    out.clear();
    push_two_columns(out, "Jamón", "1", 10);  // widths count characters
    EXPECT_EQ(to_hex(out), "4A 61 6D A2 6E 20 20 20 20 31 0A");
}

TEST(PrinterCodes, Code128CarriesTheDataSafely) {
    Bytes out;
    push_code128(out, "12345678901234");
    // The count byte also covers the code-set prefix 7B 42: 14 + 2 = 16, hex 10.
    EXPECT_EQ(to_hex(out), "1D 6B 49 10 7B 42 31 32 33 34 35 36 37 38 39 30 31 32 33 34");
    out.clear();
    push_code128(out, "");
    EXPECT_EQ(to_hex(out), "1D 6B 49 02 7B 42");
    out.clear();
    push_code128(out, std::string(300, '7'));
    // One count byte allows 255 - 2 = 253 data bytes, so 47 of the 300 digits are cut.
    EXPECT_EQ(out.size(), 6u + 253);
    EXPECT_EQ(out[3], 0xFF);
    out.clear();
    // The explicit length keeps the NUL and the two characters after it. A literal brace is sent
    // doubled, because a single one introduces a code-set switch.
    push_code128(out, std::string("A\x1dV\x00{C", 6));  // a cut command and a code-set switch
    EXPECT_EQ(to_hex(out), "1D 6B 49 09 7B 42 41 3F 56 3F 7B 7B 43");
    out.clear();
    // The 252 digits leave one free byte and the doubled brace needs two, so it is dropped whole.
    push_code128(out, std::string(252, '1') + "{");  // a doubled brace is never split
    EXPECT_EQ(out.size(), 6u + 252);
}

TEST(PrinterCodes, QrSequenceClampsTheModuleAndRefusesOversizedData) {
    Bytes out;
    push_qr_code(out, std::string(20, 'q'), 0);
    // Module size 0 is raised to 1. The store command's length is the data plus 3: 20 + 3 = 23,
    // hex 17.
    Bytes expected = H("1D 28 6B 04 00 31 41 32 00  1D 28 6B 03 00 31 43 01"
                       " 1D 28 6B 03 00 31 45 31  1D 28 6B 17 00 31 50 30") +
                     quor::test::T(std::string(20, 'q')) + H("1D 28 6B 03 00 31 51 30");
    EXPECT_EQ(to_hex(out), to_hex(expected));
    for (auto [size, m] : {std::pair{4, 0x04}, {16, 0x10}, {200, 0x10}}) {
        out.clear();
        push_qr_code(out, "x", static_cast<std::uint8_t>(size));
        // The module size is the last byte of the second command: 9 bytes of the first, then
        // offset 7.
        EXPECT_EQ(out[16], m) << size;
    }
    out.clear();
    push_qr_code(out, std::string(kQrDataLimit, 'q'), 4);
    // The data command starts at 9 + 8 + 8 = 25, which puts its two length bytes at 28 and 29.
    EXPECT_EQ(out[28], 0xFF);  // pL pH = FF FF
    EXPECT_EQ(out[29], 0xFF);
    out.clear();
    // One byte more would overflow the 16-bit length, so nothing at all is appended.
    push_qr_code(out, std::string(kQrDataLimit + 1, 'q'), 4);
    EXPECT_TRUE(out.empty());
}
