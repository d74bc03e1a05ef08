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
    long peak_rss_kb = 0;  // the process's peak resident memory
    // The last line of standard output: the envelope or the rejection text.
    std::string last_line() const;
};

// options are passed before the command name (e.g. {"--store", path}); an
// empty args_json passes no arguments (for --args-file).
InvokeResult run_invoke(const std::string& command, const std::string& args_json,
                        const std::vector<std::string>& options = {},
                        const std::map<std::string, std::string>& env = {});

// Starts quor-invoke without waiting for it (its output is dropped), for a
// test that signals it midway; wait_invoke gives its exit status, or minus
// the signal that ended it.
int spawn_invoke(const std::string& command, const std::string& args_json,
                 const std::vector<std::string>& options = {});
int wait_invoke(int pid);

// A fresh private directory under the system temporary directory.
std::string make_temp_dir();

}  // namespace quor::test
