/*
 * Handles UTF-8 text one code point at a time: counting, cutting, lossy decoding and finding the
 * first word all run on one shared walk, whose callback returns false to stop it. Invalid input
 * reaches the callbacks as U+FFFD and never ends the walk. Upper-casing goes through an ICU string
 * instead.
 */
#include "printer/unicode_text.hpp"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace quor::printer {

namespace {

// Walks the text with ICU's decoder, which replaces each maximal bad
// subsequence by one error value; `each` gets the byte offset after it too.
template <class Fn>
void walk(std::string_view text, Fn&& each) {
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    int32_t length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c;
        // Moves i past the sequence and sets c negative when it is malformed. Passing the length
        // keeps a sequence cut off at the end from being read beyond the text.
        U8_NEXT(s, i, length, c);
        if (!each(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c), static_cast<std::size_t>(i)))
            return;
    }
}

void append_utf8(std::string& out, char32_t c) {
    char buffer[4];
    int32_t n = 0;
    // This macro checks nothing; four bytes are enough because the walk delivers only valid code
    // points or U+FFFD.
    U8_APPEND_UNSAFE(buffer, n, static_cast<UChar32>(c));
    out.append(buffer, static_cast<std::size_t>(n));
}

}  // namespace

void for_each_code_point(std::string_view text, const std::function<void(char32_t)>& each) {
    walk(text, [&](char32_t c, std::size_t) {
        each(c);
        return true;
    });
}

std::size_t character_count(std::string_view text) {
    bool ascii = true;
    // In pure ASCII each byte is one character, so the size is the answer and no decoding is
    // needed.
    for (char c : text) ascii &= static_cast<unsigned char>(c) < 0x80;
    if (ascii) return text.size();
    std::size_t count = 0;
    walk(text, [&](char32_t, std::size_t) {
        ++count;
        return true;
    });
    return count;
}

std::string first_characters(std::string_view text, std::size_t count) {
    // The callback below takes a character before it compares, so a count of zero would otherwise
    // return one.
    if (count == 0) return {};
    std::size_t seen = 0, end = 0;
    // For "añb" and a count of 2, end becomes 1 and then 3, and the walk stops with the three
    // bytes of "añ".
    walk(text, [&](char32_t, std::size_t after) {
        end = after;
        return ++seen < count;
    });
    return std::string(text.substr(0, end));
}

std::string decode_utf8_lossy(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    walk(bytes, [&](char32_t c, std::size_t) {
        append_utf8(out, c);
        return true;
    });
    return out;
}

std::string to_upper_any_locale(std::string_view text) {
    // The root locale has no language tailoring (no Turkish dotted I).
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    unicode.toUpper(icu::Locale::getRoot());
    std::string out;
    unicode.toUTF8String(out);
    return out;
}

bool is_white_space(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)); }

std::string first_word(std::string_view text) {
    std::size_t start = 0, end = 0, offset = 0;
    bool in_word = false;
    walk(text, [&](char32_t c, std::size_t after) {
        bool space = is_white_space(c);
        if (!in_word && !space) {
            // Here offset is still the end of the previous character, which is where this one
            // starts. For " ab c" the word starts at 1 and ends at 3.
            in_word = true;
            start = offset;
        }
        if (in_word && space) return false;
        offset = end = after;
        return true;
    });
    return in_word ? decode_utf8_lossy(text.substr(start, end - start)) : std::string();
}

}  // namespace quor::printer
