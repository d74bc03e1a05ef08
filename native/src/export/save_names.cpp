/*
 * Builds the file names proposed for exports: a dated one from a stem and a day, and one taken
 * from an HTML document's title. For the latter, the title is cut out of the markup, its entities
 * are decoded and the result is cleaned. Decoding has to come before cleaning, because "&quot;"
 * only then turns into a character that must go.
 */
#include "export/save_names.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include <fmt/format.h>

namespace quor {

namespace {

constexpr std::size_t max_name_bytes = 120;

// Works byte by byte and keeps the length, so offsets found in the result also fit the original
// text. The unsigned char parameter keeps bytes above 0x7f from reaching tolower as negative
// values.
std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Searches the lowercased copy but returns a view into html, so the title keeps its case and is
// valid only as long as the caller's text. For "<title>Abc</title>", start is 6 and end is 10,
// which gives the 3 bytes from offset 7.
std::string_view title_of(std::string_view html) {
    std::string folded = lower(html);
    auto open = folded.find("<title");
    if (open == std::string::npos) return {};
    auto start = folded.find('>', open);
    if (start == std::string::npos) return {};
    auto end = folded.find("</title", start + 1);
    if (end == std::string::npos) return {};
    return html.substr(start + 1, end - start - 1);
}

// The few entities the page's own escaping writes.
std::string decoded(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, char>, 6> entities{{
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&#x27;", '\''},
    }};
    std::string out;
    // A single pass that never rereads its output: "&amp;lt;" becomes "&lt;", not "<".
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [entity, c] : entities) {
            if (text.substr(i, entity.size()) == entity) {
                out += c;
                i += entity.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

bool forbidden(unsigned char c) {
    return c < 0x20 || c == 0x7f || std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) !=
                                        std::string_view::npos;
}

// Forbidden characters and runs of blanks become one space; the ends lose
// blanks and dots (a name of dots is no name).
std::string cleaned(std::string_view text) {
    std::string out;
    bool blank = false;
    for (unsigned char c : text) {
        if (forbidden(c) || std::isspace(c)) {
            // Only noted here and written before the next kept character, so blanks at either end
            // add nothing: "Precios: 1/2" gives "Precios 1 2".
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += static_cast<char>(c);
    }
    if (out.size() > max_name_bytes) {
        // Steps back over UTF-8 continuation bytes so no character is split: with a two-byte one
        // at 119 and 120, the cut moves to 119 and drops it whole.
        std::size_t cut = max_name_bytes;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '.')) out.pop_back();
    auto first = out.find_first_not_of(". ");
    return first == std::string::npos ? std::string() : out.substr(first);
}

}  // namespace

std::string dated_file_name(std::string_view stem, const std::tm& local_day,
                            std::string_view extension) {
    // tm counts years from 1900 and months from 0, so 126, 11 and 17 print as 2026-12-17.
    return fmt::format("{}-{:04}-{:02}-{:02}.{}", stem, local_day.tm_year + 1900,
                       local_day.tm_mon + 1, local_day.tm_mday, extension);
}

std::tm local_today() {
    std::time_t now = std::time(nullptr);
    std::tm day{};
    // Fills the local struct instead of the static buffer that localtime shares.
    localtime_r(&now, &day);
    return day;
}

std::string pdf_file_name(std::string_view html) {
    std::string name = cleaned(decoded(title_of(html)));
    // The extension comes on top of the 120-byte limit, so a name can reach 124 bytes.
    return (name.empty() ? std::string("documento") : name) + ".pdf";
}

}  // namespace quor
