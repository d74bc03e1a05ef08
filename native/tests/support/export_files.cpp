/*
 * Reads and writes whole files byte for byte and flattens an export's event lines into one
 * comparable string.
 */
#include "support/export_files.hpp"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace quor::test {

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

void write_file(const std::filesystem::path& path, const std::string& bytes, unsigned mode) {
    // The stream closes at the end of this statement; chmod then sets the exact mode, whatever the
    // umask.
    std::ofstream(path, std::ios::binary) << bytes;
    ::chmod(path.c_str(), mode);
}

std::string event_payloads(const std::filesystem::path& events_file) {
    std::string seen;
    std::ifstream in(events_file);
    for (std::string line; std::getline(in, line);)
        seen += nlohmann::json::parse(line)["payload"].get<std::string>() + " ";
    return seen;
}

}  // namespace quor::test
