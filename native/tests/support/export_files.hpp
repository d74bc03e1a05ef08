#pragma once
// File helpers of the export tests: whole-file reads and writes, and the
// progress payloads an export wrote to quor-invoke's --events file.

#include <filesystem>
#include <string>

namespace quor::test {

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& bytes, unsigned mode = 0644);
// The payloads in order, each followed by a blank: "start done ".
std::string event_payloads(const std::filesystem::path& events_file);

}  // namespace quor::test
