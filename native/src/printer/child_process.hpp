#pragma once
// Runs one program to its end: posix_spawn with an argument vector (never a
// shell), optional bytes on its standard input, both outputs collected, and a
// bounded wait. The child is always reaped before this returns; past the
// deadline it is killed first.

#include <chrono>
#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quor::printer {

struct ProgramRun {
    std::string program;  // an absolute path
    std::vector<std::string> args;
    std::map<std::string, std::string> extra_env;  // added to (or replacing in) our environment
    // Written to standard input, which is then closed; none: /dev/null.
    std::optional<std::span<const std::uint8_t>> input;
    std::chrono::milliseconds timeout{5000};
};

struct ProgramOutput {
    int exit_status = -1;  // -1 when ended by a signal
    std::string out;
    std::string err;
};

// The error is the system's description: the program cannot be started, its
// input cannot be written ("Broken pipe" when it closed it early), or it
// did not end in time.
std::expected<ProgramOutput, std::string> run_program(const ProgramRun& run);

}  // namespace quor::printer
