/*
 * Writes JSON text by hand, straight onto the end of a caller's string. ObjectWriter puts the
 * comma and key before each value and returns itself so that calls can be chained; the two free
 * functions write the strings and floating-point numbers.
 */
#include "export/json_writer.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace quor::records {

void append_json_text(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        // Where char is signed, UTF-8 bytes are negative and would pass the test for control
        // characters below; the unsigned copy prevents that.
        auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += hex[byte >> 4];
                    out += hex[byte & 0xf];
                } else {
                    out += c;  // "/" and UTF-8 go through unchanged
                }
        }
    }
    out += '"';
}

void append_json_number(std::string& out, double value) {
    // JSON has no form for infinity or NaN.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (value == 0) {
        out += std::signbit(value) ? "-0.0" : "0.0";
        return;
    }
    // Shortest round-trip digits, then laid out by the decimal point's place.
    char buffer[64];
    // The shortest scientific form of a double takes at most 24 characters, so the buffer cannot
    // run out.
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view sci(buffer, static_cast<std::size_t>(end - buffer));
    if (sci.front() == '-') {
        out += '-';
        sci.remove_prefix(1);
    }
    auto e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    int point = exponent + 1;  // digits before the decimal point
    int length = static_cast<int>(digits.size());
    // A whole number is padded with zeros: 100 has digits 1 and point 3, giving 100.0. From 1e16
    // on, point is above 16 and the exponent form is used.
    if (length <= point && point <= 16) {
        out += digits;
        out.append(static_cast<std::size_t>(point - length), '0');
        out += ".0";
    } else if (0 < point && point <= 16) {
        // 1234.5 has digits 12345 and point 4, so it is split after the fourth digit.
        out += digits.substr(0, static_cast<std::size_t>(point));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(point));
    } else if (-5 < point && point <= 0) {
        // 0.00012 has digits 12 and point -3, so three zeros follow the point. 0.00001 still fits;
        // 0.000001 becomes 1e-6.
        out += "0.";
        out.append(static_cast<std::size_t>(-point), '0');
        out += digits;
    } else {
        out += digits[0];
        if (length > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'e';
        out += std::to_string(exponent);
    }
}

// Returns the output just after the colon, so the caller must append exactly one value before the
// next key.
std::string& ObjectWriter::key(std::string_view name) {
    if (!first_) out_ += ',';
    first_ = false;
    append_json_text(out_, name);
    out_ += ':';
    return out_;
}

ObjectWriter& ObjectWriter::text(std::string_view name, std::string_view value) {
    append_json_text(key(name), value);
    return *this;
}

ObjectWriter& ObjectWriter::optional_text(std::string_view name, const std::optional<std::string>& value) {
    if (value)
        append_json_text(key(name), *value);
    else
        key(name) += "null";
    return *this;
}

ObjectWriter& ObjectWriter::i32(std::string_view name, std::int32_t value) {
    key(name) += std::to_string(value);
    return *this;
}

ObjectWriter& ObjectWriter::f64(std::string_view name, double value) {
    append_json_number(key(name), value);
    return *this;
}

}  // namespace quor::records
