#pragma once
// A JSON text written with every character beyond ASCII as its \u escape: the
// same JSON to any reader. The page's script engine keeps a text of ASCII in
// one byte per character and makes it from the bytes it gets as they are;
// one with an accent anywhere it widens to two bytes a character, decoding
// every one: a whole table of the shop (61.7 MB, names with accents) took
// over a second to become the page's text, and then more to parse.

#include <cstddef>
#include <string>
#include <string_view>

namespace quor {

// Appends `json_text` to `out`, each character beyond ASCII as \uXXXX (two of
// them, a surrogate pair, past U+FFFF). Such characters stand only inside
// strings in JSON, where the escape means the same. A byte that starts no
// valid UTF-8 character becomes \ufffd, as the program's writer replaces them.
void append_ascii_json(std::string& out, std::string_view json_text);

// The character that starts at `text[at]` (a byte of 0x80 or more) as
// append_ascii_json writes it; returns its length in bytes. The writer of
// the back office's answers (compact_json_text) escapes them as it goes.
std::size_t append_ascii_character(std::string& out, std::string_view text, std::size_t at);

// A code point beyond ASCII, as append_ascii_json writes it.
void append_unicode_escape(std::string& out, char32_t point);

// True when every byte of `text` is ASCII: such a text is its own ASCII form.
bool is_ascii(std::string_view text);

}  // namespace quor
