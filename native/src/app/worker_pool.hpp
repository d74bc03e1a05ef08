#pragma once
// Threads for the bridge's asynchronous commands. Starting a thread per call
// costs more than a short command itself (a bridge round trip is a fraction of
// a millisecond), so finished workers wait for the next call instead of
// ending. The pool never makes a call wait for a free worker: a print, an
// export or a call to a silent server may hold its worker for minutes, so when
// every worker is busy another one is started. Workers idle for a while end,
// down to a few kept warm.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace quor {

struct WorkerPoolLimits {
    std::size_t kept_warm = 4;
    std::chrono::milliseconds idle_end = std::chrono::seconds(30);
};

class WorkerPool {
  public:
    using Limits = WorkerPoolLimits;

    explicit WorkerPool(Limits limits = {});
    // Workers are detached: a command nobody waits for may outlive the pool's
    // owner at exit, so the pool itself is never destroyed while they run.
    ~WorkerPool() = delete;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    static WorkerPool& shared();

    void run(std::function<void()> work);

    std::size_t workers() const;
    std::size_t idle_workers() const;

  private:
    void work_loop();

    Limits limits_;
    mutable std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    std::size_t workers_ = 0;
    std::size_t idle_ = 0;
};

}  // namespace quor
