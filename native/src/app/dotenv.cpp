/*
 * Finds the nearest .env file at or above a starting directory, parses its whole text into a map,
 * and only then copies that map into the process environment. Because parsing finishes first, one
 * malformed line leaves the environment untouched. A failure at any stage comes back as nullopt,
 * without a reason.
 */
#include "app/dotenv.hpp"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quor {

namespace fs = std::filesystem;

namespace {

// isspace is undefined for negative char values, hence the casts. The carriage return of a CRLF
// line is removed here too.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool valid_key(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.')) return false;
    return !std::isdigit(static_cast<unsigned char>(key.front()));
}

// nullopt means malformed: an unclosed quote, or text after the closing one that is not a #
// comment. An empty value is valid.
std::optional<std::string> parse_value(std::string_view raw) {
    raw = trim(raw);
    if (raw.empty()) return std::string();
    char quote = raw.front();
    if (quote == '\'' || quote == '"') {
        auto end = raw.find(quote, 1);
        if (quote == '"') {
            std::string out;
            for (size_t i = 1; i < raw.size(); ++i) {
                char c = raw[i];
                if (c == '\\' && i + 1 < raw.size()) {
                    char next = raw[++i];
                    // Backslash n and t become control characters; any other escaped character
                    // stands for itself, so an escaped quote does not end the value.
                    out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
                } else if (c == '"') {
                    std::string_view rest = trim(raw.substr(i + 1));
                    if (!rest.empty() && rest.front() != '#') return std::nullopt;
                    return out;
                } else {
                    out += c;
                }
            }
            return std::nullopt;
        }
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view rest = trim(raw.substr(end + 1));
        if (!rest.empty() && rest.front() != '#') return std::nullopt;
        return std::string(raw.substr(1, end - 1));
    }
    // Unquoted, a # starts a comment only after a space: a#b stays whole, while a #b gives a.
    auto comment = raw.find(" #");
    if (comment != std::string_view::npos) raw = trim(raw.substr(0, comment));
    return std::string(raw);
}

}  // namespace

std::optional<std::map<std::string, std::string>> parse_dotenv(std::string_view text) {
    std::map<std::string, std::string> vars;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        std::string_view view = trim(line);
        if (view.empty() || view.front() == '#') continue;
        if (view.starts_with("export ")) view = trim(view.substr(7));
        // Only the first = splits, so A=b=c gives A the value b=c.
        auto eq = view.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        std::string_view key = trim(view.substr(0, eq));
        if (!valid_key(key)) return std::nullopt;
        auto value = parse_value(view.substr(eq + 1));
        if (!value) return std::nullopt;
        // A repeated key keeps its last value.
        vars[std::string(key)] = *value;
    }
    return vars;
}

std::optional<fs::path> find_dotenv(const fs::path& start) {
    std::error_code ec;
    fs::path dir = fs::absolute(start, ec);
    if (ec) return std::nullopt;
    while (true) {
        fs::path candidate = dir / ".env";
        if (fs::is_regular_file(candidate, ec)) return candidate;
        // The root directory is its own parent, which ends the climb.
        if (!dir.has_parent_path() || dir.parent_path() == dir) return std::nullopt;
        dir = dir.parent_path();
    }
}

std::optional<fs::path> load_dotenv(const fs::path& start) {
    auto file = find_dotenv(start);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream buffer;
    buffer << in.rdbuf();
    auto vars = parse_dotenv(buffer.str());
    if (!vars) return std::nullopt;
    // With overwrite 0 a variable already set stays, even if it is empty. setenv must not run
    // while another thread reads the environment.
    for (const auto& [key, value] : *vars) setenv(key.c_str(), value.c_str(), /*overwrite=*/0);
    return file;
}

}  // namespace quor
