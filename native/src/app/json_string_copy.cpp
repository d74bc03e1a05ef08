#include "app/json_string_copy.hpp"

#include "app/ascii_json.hpp"

#include <bit>
#include <cstdint>
#include <cstring>

namespace quor {

namespace {

constexpr std::uint64_t every_byte(unsigned char c) { return 0x0101010101010101ULL * c; }
constexpr std::uint64_t high_bits = every_byte(0x80);

// The high bit of each zero byte of `word`. A borrow may also mark a byte
// above a zero one, never one below it: the lowest mark is always a zero.
constexpr std::uint64_t zero_bytes(std::uint64_t word) {
    return (word - every_byte(1)) & ~word & high_bits;
}

// The bytes of `word` that need a look, marked as zero_bytes marks them:
// anything but printable ASCII other than `"` and `\`. Nearly every byte of
// an answer needs none, and is written as it stands.
constexpr std::uint64_t needing_a_look(std::uint64_t word) {
    std::uint64_t below_space = (word - every_byte(0x20)) & ~word & high_bits;
    return (word & high_bits) | below_space | zero_bytes(word ^ every_byte('"')) |
           zero_bytes(word ^ every_byte('\\'));
}

constexpr bool plain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

// The first byte from `i` on that needs a look, eight bytes at a time.
std::size_t skip_plain(std::string_view text, std::size_t i) {
    const char* bytes = text.data();
    while (text.size() - i >= 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        if (std::uint64_t marks = needing_a_look(word)) {
            // The first byte in memory is the lowest where words are little-endian.
            if constexpr (std::endian::native == std::endian::little)
                return i + static_cast<std::size_t>(std::countr_zero(marks)) / 8;
            break;
        }
        i += 8;
    }
    while (i < text.size() && plain(static_cast<unsigned char>(bytes[i]))) ++i;
    return i;
}

// The length of the UTF-8 sequence that starts at `text[i]` (a byte of 0x80
// or more), or 0 where nlohmann's reader refuses it: a stray continuation
// byte, an overlong form, a surrogate, beyond U+10FFFF, cut short.
std::size_t utf8_length(std::string_view text, std::size_t i) {
    auto continues = [&](std::size_t k, unsigned low = 0x80, unsigned high = 0xBF) {
        if (i + k >= text.size()) return false;
        auto byte = static_cast<unsigned char>(text[i + k]);
        return byte >= low && byte <= high;
    };
    auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xC2 && lead <= 0xDF) return continues(1) ? 2 : 0;
    if (lead == 0xE0) return continues(1, 0xA0) && continues(2) ? 3 : 0;
    if (lead == 0xED) return continues(1, 0x80, 0x9F) && continues(2) ? 3 : 0;
    if (lead >= 0xE1 && lead <= 0xEF) return continues(1) && continues(2) ? 3 : 0;
    if (lead == 0xF0) return continues(1, 0x90) && continues(2) && continues(3) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3) return continues(1) && continues(2) && continues(3) ? 4 : 0;
    if (lead == 0xF4) return continues(1, 0x80, 0x8F) && continues(2) && continues(3) ? 4 : 0;
    return 0;
}

// `"`, `\` or a control character, as nlohmann writes it.
void append_escaped(std::string& out, unsigned char c) {
    static constexpr char hex[] = "0123456789abcdef";
    switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\f': out += "\\f"; break;
        case '\r': out += "\\r"; break;
        default:
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0x0f];
    }
}

// One character decoded from an escape: written as nlohmann writes it (or
// escaped again, beyond ASCII, for an ASCII text), and its UTF-8 bytes kept
// for the key.
void append_character(std::string& out, std::string* decoded, char32_t code,
                      JsonCharacters characters) {
    char bytes[4];
    std::size_t size;
    if (code < 0x80) {
        bytes[0] = static_cast<char>(code);
        size = 1;
    } else if (code < 0x800) {
        bytes[0] = static_cast<char>(0xC0 | (code >> 6));
        bytes[1] = static_cast<char>(0x80 | (code & 0x3F));
        size = 2;
    } else if (code < 0x10000) {
        bytes[0] = static_cast<char>(0xE0 | (code >> 12));
        bytes[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes[2] = static_cast<char>(0x80 | (code & 0x3F));
        size = 3;
    } else {
        bytes[0] = static_cast<char>(0xF0 | (code >> 18));
        bytes[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        bytes[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes[3] = static_cast<char>(0x80 | (code & 0x3F));
        size = 4;
    }
    if (decoded) decoded->append(bytes, size);
    if (size == 1 && !plain(static_cast<unsigned char>(bytes[0])))
        append_escaped(out, static_cast<unsigned char>(bytes[0]));
    else if (size > 1 && characters == JsonCharacters::ascii)
        append_unicode_escape(out, code);
    else
        out.append(bytes, size);
}

// The four hex digits at `text[i]` (either case), as a number.
std::optional<char32_t> hex4(std::string_view text, std::size_t i) {
    if (i > text.size() || text.size() - i < 4) return std::nullopt;
    char32_t value = 0;
    for (std::size_t k = i; k < i + 4; ++k) {
        char c = text[k];
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<char32_t>(digit);
    }
    return value;
}

// The escape at `text[i]` (a backslash), written; the position after it.
std::optional<std::size_t> copy_escape(std::string_view text, std::size_t i, std::string& out,
                                       std::string* decoded, JsonCharacters characters) {
    if (i + 1 >= text.size()) return std::nullopt;
    char32_t code;
    switch (text[i + 1]) {
        case '"': code = '"'; break;
        case '\\': code = '\\'; break;
        case '/': code = '/'; break;
        case 'b': code = '\b'; break;
        case 'f': code = '\f'; break;
        case 'n': code = '\n'; break;
        case 'r': code = '\r'; break;
        case 't': code = '\t'; break;
        case 'u': {
            auto first = hex4(text, i + 2);
            if (!first || (*first >= 0xDC00 && *first <= 0xDFFF)) return std::nullopt;
            code = *first;
            i += 6;
            if (code >= 0xD800 && code <= 0xDBFF) {
                // A high surrogate: its low half must follow at once.
                if (i + 1 >= text.size() || text[i] != '\\' || text[i + 1] != 'u')
                    return std::nullopt;
                auto second = hex4(text, i + 2);
                if (!second || *second < 0xDC00 || *second > 0xDFFF) return std::nullopt;
                code = 0x10000 + ((code - 0xD800) << 10) + (*second - 0xDC00);
                i += 6;
            }
            append_character(out, decoded, code, characters);
            return i;
        }
        default:
            return std::nullopt;
    }
    append_character(out, decoded, code, characters);
    return i + 2;
}

// The first `"` or `\` from `i` on, past checked bytes, or with `stop_wide`
// the first character beyond ASCII; nothing where a byte on the way is
// refused (invalid UTF-8, a control character) or the text ends. `wide` is
// set when a character beyond ASCII was passed.
std::optional<std::size_t> scan_to_quote_or_backslash(std::string_view text, std::size_t i,
                                                      bool& wide, bool stop_wide = false) {
    for (;;) {
        i = skip_plain(text, i);
        if (i == text.size()) return std::nullopt;
        auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') return i;
        if (c < 0x80) return std::nullopt;  // a raw control character
        std::size_t length = utf8_length(text, i);
        if (length == 0) return std::nullopt;
        if (stop_wide) return i;
        wide = true;
        i += length;
    }
}

}  // namespace

JsonStringScan scan_json_string(std::string_view text, std::size_t at) {
    bool wide = false;
    auto stop = scan_to_quote_or_backslash(text, at + 1, wide);
    if (!stop) return {JsonStringScan::Kind::refused, 0, false};
    if (text[*stop] == '\\') return {JsonStringScan::Kind::escaped, 0, false};
    return {JsonStringScan::Kind::plain, *stop + 1, !wide};
}

std::optional<std::size_t> copy_json_string(std::string_view text, std::size_t at, std::string& out,
                                            std::string* decoded, JsonCharacters characters) {
    std::size_t i = at + 1;
    std::size_t standing = i;  // the start of the bytes not written yet, which stand as they are
    auto write_standing = [&](std::size_t end) {
        out.append(text.data() + standing, end - standing);
        if (decoded) decoded->append(text.data() + standing, end - standing);
    };
    const bool ascii = characters == JsonCharacters::ascii;
    bool wide = false;
    out += '"';
    for (;;) {
        auto stop = scan_to_quote_or_backslash(text, i, wide, ascii);
        if (!stop) return std::nullopt;
        i = *stop;
        if (text[i] == '"') break;
        write_standing(i);
        if (text[i] != '\\') {
            // A character beyond ASCII (checked on the way), for an ASCII text.
            std::size_t length = append_ascii_character(out, text, i);
            if (decoded) decoded->append(text.data() + i, length);
            i = standing = i + length;
            continue;
        }
        auto after = copy_escape(text, i, out, decoded, characters);
        if (!after) return std::nullopt;
        i = standing = *after;
    }
    write_standing(i);
    out += '"';
    return i + 1;
}

}  // namespace quor
