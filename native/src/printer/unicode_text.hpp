#pragma once
// UTF-8 helpers for printer text and for the output of child programs.
// Widths on the paper are counted in characters (code points), and output that
// is not valid UTF-8 is decoded with U+FFFD in place of each bad sequence,
// never refused.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace quor::printer {

// Calls `each` for every code point; an invalid sequence gives one U+FFFD.
void for_each_code_point(std::string_view text, const std::function<void(char32_t)>& each);

std::size_t character_count(std::string_view text);
// The first `count` characters of a text (the whole text when it is shorter).
std::string first_characters(std::string_view text, std::size_t count);
// Bytes as UTF-8 text, bad sequences replaced by U+FFFD.
std::string decode_utf8_lossy(std::string_view bytes);
// Full Unicode upper-casing, independent of any locale (ß becomes SS).
std::string to_upper_any_locale(std::string_view text);
bool is_white_space(char32_t c);
// The first run of characters that are not white space (Unicode White_Space).
std::string first_word(std::string_view text);

}  // namespace quor::printer
