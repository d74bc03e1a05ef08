/*
 * Starts a program with its three standard streams redirected, then feeds its input and collects
 * both outputs in a single poll loop. The loop ends when all three pipes are closed or on a
 * failure; then the child is reaped, by force once the deadline has passed. One deadline, set just
 * after the start, covers both the loop and the wait. A failure in the loop takes precedence over
 * the exit status.
 */
#include "printer/child_process.hpp"

#include "printer/fd_io.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace quor::printer {

namespace {

using Clock = std::chrono::steady_clock;

// Drops the inherited entries whose key is in extra, then appends the new ones, so an overridden
// key isn't listed with both values: with extra {A: 2}, an inherited A=1 is skipped and A=2 goes
// at the end. An entry without "=" is passed on as it is.
std::vector<std::string> child_environment(const std::map<std::string, std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        std::string_view entry(*e);
        auto eq = entry.find('=');
        if (eq != std::string_view::npos && extra.contains(std::string(entry.substr(0, eq))))
            continue;
        env.emplace_back(entry);
    }
    for (const auto& [key, value] : extra) env.push_back(key + "=" + value);
    return env;
}

// The pointers refer into texts, which must stay alive and unchanged until the spawn; the closing
// null marks the end of the list.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

// Waits for the child until the deadline, then kills it; always reaps it.
int reap(pid_t pid, Clock::time_point deadline, bool& timed_out) {
    int status = 0;
    while (true) {
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) return status;
        if (r < 0 && errno != EINTR) return -1;
        // The first non-blocking wait comes before this test, so a child that has already ended is
        // collected without a kill even when the deadline is past.
        if (Clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    timed_out = true;
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

struct Pipe {
    UniqueFd read, write;
};

std::expected<Pipe, std::string> make_pipe() {
    int fds[2];
    // Close-on-exec keeps these descriptors out of the child; the copies that dup2 makes on 0, 1
    // and 2 lose the flag and stay open.
    if (::pipe2(fds, O_CLOEXEC) != 0) return std::unexpected(describe_errno(errno));
    return Pipe{UniqueFd(fds[0]), UniqueFd(fds[1])};
}

}  // namespace

std::expected<ProgramOutput, std::string> run_program(const ProgramRun& run) {
    auto in = make_pipe(), out = make_pipe(), err = make_pipe();
    if (!in) return std::unexpected(in.error());
    if (!out) return std::unexpected(out.error());
    if (!err) return std::unexpected(err.error());

    std::vector<std::string> argv_texts{run.program};
    argv_texts.insert(argv_texts.end(), run.args.begin(), run.args.end());
    std::vector<std::string> env_texts = child_environment(run.extra_env);
    auto argv = pointers(argv_texts);
    auto envp = pointers(env_texts);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (run.input)
        posix_spawn_file_actions_adddup2(&actions, in->read.get(), 0);
    else
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out->write.get(), 1);
    posix_spawn_file_actions_adddup2(&actions, err->write.get(), 2);
    // The child starts with default signal handling, whatever we ignore.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    int rc = ::posix_spawn(&pid, run.program.c_str(), &actions, &attr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) return std::unexpected(describe_errno(rc));

    Clock::time_point deadline = Clock::now() + run.timeout;
    // The child's ends must be closed here: while this process held a write end of the outputs,
    // reading them would never reach the end.
    in->read.reset();
    out->write.reset();
    err->write.reset();
    if (!run.input) in->write.reset();
    // A blocking write could hang on a full pipe while the child itself waits for its output to be
    // read.
    if (in->write) set_non_blocking(in->write.get());

    ProgramOutput result;
    std::optional<std::string> failure;
    std::span<const std::uint8_t> pending = run.input.value_or(std::span<const std::uint8_t>{});
    if (in->write && pending.empty()) in->write.reset();
    char buffer[65536];
    while ((in->write || out->read || err->read) && !failure) {
        // A closed end has descriptor -1, which poll skips, leaving its revents at 0.
        pollfd fds[3] = {{in->write.get(), POLLOUT, 0},
                         {out->read.get(), POLLIN, 0},
                         {err->read.get(), POLLIN, 0}};
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            failure = kTimedOut;
            break;
        }
        int ready = ::poll(fds, 3, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) {
            failure = describe_errno(errno);
            break;
        }
        if (in->write && fds[0].revents) {
            ssize_t n = ::write(in->write.get(), pending.data(), pending.size());
            if (n > 0) {
                pending = pending.subspan(static_cast<std::size_t>(n));
                if (pending.empty()) in->write.reset();
            } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
                failure = describe_errno(errno);
            }
        }
        for (int i = 1; i < 3; ++i) {
            UniqueFd& fd = i == 1 ? out->read : err->read;
            if (!fd || !fds[i].revents) continue;
            // Also reached on a hang-up, so remaining output is read before 0 reports the end.
            ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
            if (n > 0)
                (i == 1 ? result.out : result.err).append(buffer, static_cast<std::size_t>(n));
            else if (n == 0 || (errno != EINTR && errno != EAGAIN))
                fd.reset();
        }
    }
    if (failure) deadline = Clock::now();  // nothing more to wait for: end it now
    in->write.reset();
    out->read.reset();
    err->read.reset();
    bool timed_out = false;
    int status = reap(pid, deadline, timed_out);
    if (failure) return std::unexpected(*failure);
    if (timed_out) return std::unexpected(std::string(kTimedOut));
    // The -1 that reap returns on a wait error doesn't count as a normal exit either, so it gives
    // -1 too.
    result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace quor::printer
