#include "app/ascii_json.hpp"

#include <cstdint>
#include <cstring>
#include <utility>

namespace quor {

namespace {

constexpr char hex_digits[] = "0123456789abcdef";

void append_escape(std::string& out, std::uint32_t unit) {
    const char escape[6] = {'\\', 'u', hex_digits[(unit >> 12) & 0xf], hex_digits[(unit >> 8) & 0xf],
                            hex_digits[(unit >> 4) & 0xf], hex_digits[unit & 0xf]};
    out.append(escape, sizeof escape);
}

// The character at `text[at]` (a byte of 0x80 or more): its code point and
// length, or 0xFFFD and 1 where the bytes are no valid UTF-8.
std::pair<std::uint32_t, std::size_t> decode_at(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size()) return {0xFFFD, 1};
    std::uint32_t point = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {0xFFFD, 1};
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and points past U+10FFFF are no characters.
    static constexpr std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < least[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) return {0xFFFD, 1};
    return {point, length};
}

// The first byte of 0x80 or more from `at`, eight bytes at a time.
std::size_t next_wide(std::string_view text, std::size_t at) {
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        if (word & 0x8080808080808080ull) break;
    }
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
    return at;
}

}  // namespace

void append_unicode_escape(std::string& out, char32_t point) {
    if (point > 0xFFFF) {
        point -= 0x10000;
        append_escape(out, 0xD800 + (point >> 10));
        append_escape(out, 0xDC00 + (point & 0x3FF));
    } else {
        append_escape(out, point);
    }
}

std::size_t append_ascii_character(std::string& out, std::string_view text, std::size_t at) {
    auto [point, length] = decode_at(text, at);
    append_unicode_escape(out, point);
    return length;
}

void append_ascii_json(std::string& out, std::string_view json_text) {
    std::size_t at = 0;
    while (at < json_text.size()) {
        const std::size_t wide = next_wide(json_text, at);
        out.append(json_text.data() + at, wide - at);
        if (wide == json_text.size()) break;
        at = wide + append_ascii_character(out, json_text, wide);
    }
}

bool is_ascii(std::string_view text) {
    return next_wide(text, 0) == text.size();
}

}  // namespace quor
