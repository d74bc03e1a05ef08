#pragma once
// The ESC/POS building blocks every layout is made of (48-column printers,
// power-on code page 437, no character-table command). They append to the
// layout's buffer or return a new value, and none of them can fail.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quor::printer {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t kStreamStartCapacity = 1024;
inline constexpr std::uint8_t kPaperColumns = 48;
// The QR store command carries data length + 3 in 16 bits.
inline constexpr std::size_t kQrDataLimit = 65532;

namespace cmd {
inline constexpr std::uint8_t ESC = 0x1B, GS = 0x1D, LF = 0x0A;
}

// Appends raw command bytes.
inline void push_bytes(Bytes& out, std::initializer_list<std::uint8_t> bytes) {
    out.insert(out.end(), bytes);
}

// One printer byte per character: ASCII as is, every character code page 437
// holds by its code, Á Í Ó Ú (which it lacks) as their base letters, anything
// else (controls and combining marks included) as "?".
std::uint8_t printer_char_byte(char32_t c);
Bytes encode_printer_text(std::string_view text);

void push_line(Bytes& out, std::string_view text);
void push_rule(Bytes& out, char character, std::uint8_t count);
// left, spaces up to `width` characters (none when too long), right, LF.
void push_two_columns(Bytes& out, std::string_view left, std::string_view right,
                      std::uint8_t width);

// "$ 1234,50": two decimals rounded half-to-even from the exact double, a
// decimal comma, no thousands separator.
std::string format_money(double amount);
// Shortest text that reads back as the same double, never in exponent form.
std::string format_quantity(double quantity);
// At most `limit` characters; a shortened text ends in "...".
std::string truncate_text(std::string_view text, std::size_t limit);

// GS k 73 n "{B" data: CODE128 with the data bytes (up to 253 of them). Control
// bytes in the data become "?" and "{" is doubled, so the data can neither
// reach the printer as commands nor switch the code set.
void push_code128(Bytes& out, std::string_view data);
// The five-command QR sequence (model 2, module size clamped to 1..16, error
// correction M). Data beyond kQrDataLimit bytes does not fit the command: the
// layouts refuse such a request before building, and here nothing is appended.
void push_qr_code(Bytes& out, std::string_view data, std::uint8_t module_size);

}  // namespace quor::printer
