#pragma once
// A headless browser run as a child for one export, spoken to over
// --remote-debugging-pipe: it reads commands on its fd 3 and answers on its
// fd 4, so no debugging port is ever opened. The child leads a process group
// of its own, and the whole group is ended and reaped however the export
// ends.

#include <expected>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace quor {

class BrowserProcess {
  public:
    // temp_dir becomes the browser's TMPDIR, so that what it leaves there
    // when it is killed goes away with the export's private directory.
    static std::expected<BrowserProcess, std::string> launch(
        const std::filesystem::path& executable, const std::vector<std::string>& arguments,
        const std::filesystem::path& temp_dir);

    BrowserProcess(BrowserProcess&& other) noexcept;
    BrowserProcess& operator=(BrowserProcess&&) = delete;
    ~BrowserProcess() { end(); }

    int command_fd() const { return command_fd_; }  // we write, the browser reads
    int answer_fd() const { return answer_fd_; }    // the browser writes, we read
    pid_t pid() const { return pid_; }

    // Closes the pipe, kills the browser's whole process group and reaps it.
    // Nothing of a one-export browser is worth a polite shutdown: its profile
    // is thrown away with the export's directory.
    void end();

  private:
    BrowserProcess(pid_t pid, int command_fd, int answer_fd)
        : pid_(pid), command_fd_(command_fd), answer_fd_(answer_fd) {}
    void close_pipe();

    pid_t pid_ = -1;
    int command_fd_ = -1;
    int answer_fd_ = -1;
};

}  // namespace quor
