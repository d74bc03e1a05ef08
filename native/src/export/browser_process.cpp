#include "export/browser_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

extern char** environ;

namespace quor {

namespace {

// Descriptors the child sees as 3 and 4; ours stay close-on-exec.
constexpr int kChildCommandFd = 3;
constexpr int kChildAnswerFd = 4;

struct Pipe {
    int read = -1;
    int write = -1;
};

// A socket pair used one way, like a pipe: our side can then write with
// MSG_NOSIGNAL, so a browser that dies mid-export gives EPIPE, not SIGPIPE.
std::expected<Pipe, std::string> make_pipe() {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return std::unexpected(std::string(std::strerror(errno)));
    return Pipe{fds[0], fds[1]};
}

// Moves a descriptor above the ones the child needs, so that the dup2 to 3
// and 4 cannot overwrite one another.
int lift(int fd) {
    int high = ::fcntl(fd, F_DUPFD_CLOEXEC, 10);
    ::close(fd);
    return high;
}

}  // namespace

std::expected<BrowserProcess, std::string> BrowserProcess::launch(
    const std::filesystem::path& executable, const std::vector<std::string>& arguments,
    const std::filesystem::path& temp_dir) {
    auto commands = make_pipe();
    if (!commands) return std::unexpected(commands.error());
    auto answers = make_pipe();
    if (!answers) {
        ::close(commands->read);
        ::close(commands->write);
        return std::unexpected(answers.error());
    }
    int child_in = lift(commands->read);
    int child_out = lift(answers->write);

    std::vector<std::string> argv_text{executable.string()};
    argv_text.insert(argv_text.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : argv_text) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_text;
    for (char** entry = environ; *entry; ++entry)
        if (!std::string_view(*entry).starts_with("TMPDIR=")) env_text.emplace_back(*entry);
    env_text.push_back("TMPDIR=" + temp_dir.string());
    std::vector<char*> envp;
    for (auto& e : env_text) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, child_in, kChildCommandFd);
    posix_spawn_file_actions_adddup2(&actions, child_out, kChildAnswerFd);
    // Nothing else of ours (sockets, other exports' pipes) leaks into it.
    posix_spawn_file_actions_addclosefrom_np(&actions, kChildAnswerFd + 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGTERM);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGHUP);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(
        &attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    int rc = ::posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(child_in);
    ::close(child_out);
    if (rc != 0) {
        ::close(commands->write);
        ::close(answers->read);
        return std::unexpected("cannot start " + executable.string() + ": " + std::strerror(rc));
    }
    return BrowserProcess(pid, commands->write, answers->read);
}

BrowserProcess::BrowserProcess(BrowserProcess&& other) noexcept
    : pid_(other.pid_), command_fd_(other.command_fd_), answer_fd_(other.answer_fd_) {
    other.pid_ = -1;
    other.command_fd_ = -1;
    other.answer_fd_ = -1;
}

void BrowserProcess::close_pipe() {
    if (command_fd_ >= 0) ::close(command_fd_);
    if (answer_fd_ >= 0) ::close(answer_fd_);
    command_fd_ = answer_fd_ = -1;
}

void BrowserProcess::end() {
    close_pipe();
    if (pid_ <= 0) return;
    // Kill before reaping: until the leader is reaped its id still names this
    // group, so the renderer and helper processes go with it.
    ::kill(-pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
}

}  // namespace quor
