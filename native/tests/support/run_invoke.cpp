/*
 * Starts the program at QUOR_INVOKE_PATH as a child process, in two ways. run_invoke collects both
 * output streams, the exit status and the peak memory before it returns. spawn_invoke discards the
 * output and returns at once with the process id, which the caller passes to wait_invoke to learn
 * how the child ended and to reap it. Both build their arguments through the same helper.
 */
#include "support/run_invoke.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace quor::test {

// Trailing line feeds go first, so "a\nb\n\n" gives "b" and not an empty line.
std::string InvokeResult::last_line() const {
    std::string text = out;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    auto pos = text.rfind('\n');
    return pos == std::string::npos ? text : text.substr(pos + 1);
}

std::string make_temp_dir() {
    // mkdtemp replaces the six X characters in place, so the same string then holds the path of
    // the new directory. Nothing here removes it; that is left to the caller.
    std::string tmpl =
        (std::getenv("TMPDIR") ? std::string(std::getenv("TMPDIR")) : "/tmp") + "/quor-test-XXXXXX";
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    return tmpl;
}

namespace {

// Options come before the command name. An empty args_json adds no argument at all, not an empty
// one.
std::vector<std::string> invoke_arguments(const std::string& command, const std::string& args_json,
                                          const std::vector<std::string>& options) {
    std::vector<std::string> argv{QUOR_INVOKE_PATH};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(command);
    if (!args_json.empty()) argv.push_back(args_json);
    return argv;
}

}  // namespace

InvokeResult run_invoke(const std::string& command, const std::string& args_json,
                        const std::vector<std::string>& options,
                        const std::map<std::string, std::string>& env) {
    std::vector<std::string> argv_storage = invoke_arguments(command, args_json, options);
    // These pointers refer into argv_storage, which must stay alive and unchanged until the spawn;
    // posix_spawn also needs the null at the end.
    std::vector<char*> argv;
    for (auto& a : argv_storage) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> env_storage;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        auto eq = entry.find('=');
        // An inherited variable that the caller overrides is left out here and added below, so the
        // child does not see its name twice.
        if (eq != std::string::npos && env.contains(entry.substr(0, eq))) continue;
        env_storage.push_back(entry);
    }
    for (const auto& [k, v] : env) env_storage.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (auto& e : env_storage) envp.push_back(e.data());
    envp.push_back(nullptr);

    int out_pipe[2], err_pipe[2];
    // Close-on-exec keeps the original pipe ends out of the child; the copies made by dup2 as
    // descriptors 1 and 2 stay open there.
    if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
    pid_t pid;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write ends, or the reads below would never reach end of stream.
    close(out_pipe[1]);
    close(err_pipe[1]);
    if (rc != 0) throw std::runtime_error(std::string("spawn failed: ") + std::strerror(rc));

    InvokeResult result;
    // Both streams are drained together, because a child blocked on a full stderr pipe would never
    // finish its stdout.
    pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
    int open_count = 2;
    char buffer[65536];
    while (open_count > 0) {
        // Reading stops when neither stream has stirred for 120 seconds; the output gathered so
        // far is kept.
        if (poll(fds, 2, 120000) <= 0) break;
        for (int i = 0; i < 2; ++i) {
            // POLLHUP counts as well, since the end of a stream may be reported without POLLIN;
            // the read then returns 0. A finished stream has fd -1, which poll ignores.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n <= 0) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open_count;
            } else {
                (i == 0 ? result.out : result.err).append(buffer, static_cast<size_t>(n));
            }
        }
    }
    for (auto& f : fds)
        if (f.fd >= 0) close(f.fd);
    int status = 0;
    rusage usage{};
    // wait4 reaps the child and gives the resource usage of that one process, not a total over all
    // children. An end by signal shows as exit status -1.
    wait4(pid, &status, 0, &usage);
    result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.peak_rss_kb = usage.ru_maxrss;
    return result;
}

int spawn_invoke(const std::string& command, const std::string& args_json,
                 const std::vector<std::string>& options) {
    std::vector<std::string> argv_storage = invoke_arguments(command, args_json, options);
    std::vector<char*> argv;
    for (auto& a : argv_storage) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The output goes to /dev/null, so nobody has to drain a pipe while the child runs.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error(std::string("spawn failed: ") + std::strerror(rc));
    return pid;
}

// An exit gives its code and a signal its negated number, so SIGKILL (9) gives -9. The value -1000
// lies outside both ranges and marks a failed wait.
int wait_invoke(int pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1000;
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
}

}  // namespace quor::test
