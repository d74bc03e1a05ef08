#pragma once
// The ".env" file: looked for in the working directory and then in each parent,
// the first one found is used. Its variables never override ones already set.
// A missing, unreadable or malformed file is ignored.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quor {

// KEY=VALUE lines; "export " prefix, # comments, single and double quotes.
// nullopt when any line is malformed.
std::optional<std::map<std::string, std::string>> parse_dotenv(std::string_view text);

std::optional<std::filesystem::path> find_dotenv(const std::filesystem::path& start);

// Returns the file that was applied, if any.
std::optional<std::filesystem::path> load_dotenv(const std::filesystem::path& start);

}  // namespace quor
