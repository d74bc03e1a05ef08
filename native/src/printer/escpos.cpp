#include "printer/escpos.hpp"

#include "printer/unicode_text.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace quor::printer {

std::uint8_t printer_char_byte(char32_t c) {
    if (c >= 0x20 && c <= 0x7F) return static_cast<std::uint8_t>(c);
    switch (c) {
        case U'¡': return 0xAD;
        case U'°': return 0xF8;
        case U'¿': return 0xA8;
        case U'Ñ': return 0xA5;
        case U'Ü': return 0x9A;
        case U'á': return 0xA0;
        case U'é': return 0x82;
        case U'í': return 0xA1;
        case U'ñ': return 0xA4;
        case U'ó': return 0xA2;
        case U'ú': return 0xA3;
        case U'ü': return 0x81;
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
