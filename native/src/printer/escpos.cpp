#include "printer/escpos.hpp"

#include "printer/unicode_text.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>

namespace quor::printer {

namespace {

// What the printer's power-on table, code page 437, holds from 80 upwards:
// the character printed for byte 80 + index.
constexpr char32_t kCodePage437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

}  // namespace

std::uint8_t printer_char_byte(char32_t c) {
    if (c >= 0x20 && c <= 0x7F) return static_cast<std::uint8_t>(c);
    for (std::size_t i = 0; i < std::size(kCodePage437High); ++i) {
        if (kCodePage437High[i] == c) return static_cast<std::uint8_t>(0x80 + i);
    }
    // The table has É but not the other accented capitals: an upper-cased
    // name reads better as LOPEZ than as L?PEZ.
    switch (c) {
        case U'Á': return 'A';
        case U'Í': return 'I';
        case U'Ó': return 'O';
        case U'Ú': return 'U';
        default: return '?';
    }
}

namespace {

// Receipts are mostly ASCII: those bytes map to themselves (controls to "?")
// without decoding; the rest goes through the UTF-8 decoder.
void append_encoded(Bytes& out, std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t ascii = i;
        while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80) ++ascii;
        for (; i < ascii; ++i) {
            auto byte = static_cast<std::uint8_t>(text[i]);
            out.push_back(byte < 0x20 ? '?' : byte);
        }
        if (i == text.size()) break;
        std::size_t end = ascii;
        while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) ++end;
        for_each_code_point(text.substr(i, end - i),
                            [&](char32_t c) { out.push_back(printer_char_byte(c)); });
        i = end;
    }
}

}  // namespace

Bytes encode_printer_text(std::string_view text) {
    Bytes out;
    out.reserve(text.size());
    append_encoded(out, text);
    return out;
}

void push_line(Bytes& out, std::string_view text) {
    append_encoded(out, text);
    out.push_back(cmd::LF);
}

void push_rule(Bytes& out, char character, std::uint8_t count) {
    push_line(out, std::string(count, character));
}

void push_two_columns(Bytes& out, std::string_view left, std::string_view right,
                      std::uint8_t width) {
    std::size_t used = character_count(left) + character_count(right);
    std::size_t spaces = used <= width ? width - used : 0;
    append_encoded(out, left);
    out.insert(out.end(), spaces, ' ');
    push_line(out, right);
}

std::string format_money(double amount) {
    // printf's %f converts from the exact binary value and settles ties to
    // even, which is the rounding the receipts use. A double needs at most
    // 309 integer digits.
    char buffer[400];
    int n = std::snprintf(buffer, sizeof buffer, "%.2f", amount);
    std::string digits(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    std::replace(digits.begin(), digits.end(), '.', ',');
    return "$ " + digits;
}

std::string format_quantity(double quantity) {
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, quantity,
                                   std::chars_format::fixed);
    if (ec != std::errc{}) return "?";
    return std::string(buffer, end);
}

std::string truncate_text(std::string_view text, std::size_t limit) {
    if (character_count(text) <= limit) return std::string(text);
    if (limit <= 3) return "...";
    return first_characters(text, limit - 3) + "...";
}

void push_code128(Bytes& out, std::string_view data) {
    constexpr std::size_t kMaxData = 253;  // n = 2 + length must fit one byte
    Bytes safe;
    safe.reserve(std::min(data.size(), kMaxData));
    for (unsigned char byte : data) {
        bool brace = byte == '{';
        if (safe.size() + (brace ? 2 : 1) > kMaxData) break;
        if (brace) safe.push_back('{');  // "{{" is a literal brace in the {B code set
        safe.push_back(byte < 0x20 || byte == 0x7F ? '?' : byte);
    }
    push_bytes(out, {cmd::GS, 'k', 73, static_cast<std::uint8_t>(2 + safe.size()), '{', 'B'});
    out.insert(out.end(), safe.begin(), safe.end());
}

void push_qr_code(Bytes& out, std::string_view data, std::uint8_t module_size) {
    if (data.size() > kQrDataLimit) return;
    std::uint8_t m = std::clamp<std::uint8_t>(module_size, 1, 16);
    std::size_t stored = data.size() + 3;
    push_bytes(out, {cmd::GS, 0x28, 0x6B, 0x04, 0x00, 0x31, 0x41, 0x32, 0x00});
    push_bytes(out, {cmd::GS, 0x28, 0x6B, 0x03, 0x00, 0x31, 0x43, m});
    push_bytes(out, {cmd::GS, 0x28, 0x6B, 0x03, 0x00, 0x31, 0x45, 0x31});
    push_bytes(out, {cmd::GS, 0x28, 0x6B, static_cast<std::uint8_t>(stored & 0xFF),
                     static_cast<std::uint8_t>(stored >> 8), 0x31, 0x50, 0x30});
    out.insert(out.end(), data.begin(), data.end());
    push_bytes(out, {cmd::GS, 0x28, 0x6B, 0x03, 0x00, 0x31, 0x51, 0x30});
}

}  // namespace quor::printer
