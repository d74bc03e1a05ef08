#pragma once
// Runs build/quor-invoke as a child process, the way an integration test
// drives one command end to end.

#include <map>
#include <string>
#include <vector>

namespace quor::test {

struct InvokeResult {
    int exit_status = -1;
    std::string out;  // standard output
    std::string err;  // standard error
    // The last line of standard output: the envelope or the rejection text.
    std::string last_line() const;
};

// options are passed before the command name (e.g. {"--store", path}).
InvokeResult run_invoke(const std::string& command, const std::string& args_json,
                        const std::vector<std::string>& options = {},
                        const std::map<std::string, std::string>& env = {});

// A fresh private directory under the system temporary directory.
std::string make_temp_dir();

}  // namespace quor::test
