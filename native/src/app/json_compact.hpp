#pragma once
// A JSON text from outside the program, written again as the program writes
// every value (compact, object keys in ascending byte order, a repeated key's
// last value, numbers as nlohmann writes them) without building the value:
// the same text as dump_compact(parse_json(text)), with the same refusals.
// A back-office answer of 65 MB read into a value took about eight times its
// size, and reading it and writing it again most of a second. Here the text is
// read once into one output: strings without an escape are checked and copied
// as they stand, and an object's members are put in key order at its end only
// if they came in another order. It takes the answer's size, plus a copy of
// the members of the object being put in order.

#include "app/json_string_copy.hpp"

#include <expected>
#include <string>
#include <string_view>

namespace quor {

// The text, or parse_json's own reason for refusing it (a syntax error, a NUL
// byte, more than max_json_depth levels). With JsonCharacters::ascii, every
// character beyond ASCII is written as its \u escape in the same pass: the
// text append_ascii_json makes of the other (app/ascii_json.hpp), which the
// page's batch needs, without a second pass and a second copy of the answer.
// The text has room for the command's envelope and the page's batch around it
// (CommandResponse::take_json_text, answers_json), which then wrap it where it
// lies.
std::expected<std::string, std::string> compact_json_text(
    std::string_view text, JsonCharacters characters = JsonCharacters::as_they_stand);

}  // namespace quor
