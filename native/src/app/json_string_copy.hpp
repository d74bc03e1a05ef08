#pragma once
// One JSON string of a text from outside the program, checked as nlohmann's
// reader checks it and written as nlohmann writes the string it reads: the
// large back-office answers are written again string by string
// (compact_json_text), and nearly all of their strings are written exactly as
// they came, so those are checked and copied as they stand; only a string with
// a backslash is decoded and escaped again.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quor {

// How the characters beyond ASCII are written: as they stand, in UTF-8, or
// each as its \u escape (app/ascii_json.hpp: the form the page's engine takes
// as it is). Either way the same JSON.
enum class JsonCharacters { as_they_stand, ascii };

// What a string at `text[at]` (its opening quote) holds, up to its first
// backslash: a string without one is written exactly as it stands in the text.
struct JsonStringScan {
    enum class Kind { plain, escaped, refused } kind;
    std::size_t end;  // a plain string's: the position after its closing quote
    bool ascii;       // a plain string's: no byte beyond ASCII in it
};

// Checks the string as nlohmann's reader does, up to its closing quote or its
// first backslash; an escaped one is checked further by copy_json_string.
JsonStringScan scan_json_string(std::string_view text, std::size_t at);

// `text[at]` is the string's opening quote. Appends the string to `out` as
// nlohmann writes it (quoted; only `"`, `\` and control characters escaped,
// `\b \t \n \f \r` as such, the others as `\u00XX` in lower case; with
// JsonCharacters::ascii, then as append_ascii_json writes that) and, when
// `decoded` is given, its characters unescaped in UTF-8 (an object's key, to
// compare).
// Returns the position after the closing quote, or nothing where nlohmann's
// reader refuses the string: invalid UTF-8, a raw control character, an
// unknown escape, a lone or unpaired surrogate, no closing quote. On refusal
// `out` and `decoded` hold a part of the string.
std::optional<std::size_t> copy_json_string(
    std::string_view text, std::size_t at, std::string& out, std::string* decoded = nullptr,
    JsonCharacters characters = JsonCharacters::as_they_stand);

}  // namespace quor
