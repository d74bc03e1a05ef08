#include "app/worker_pool.hpp"

#include <thread>

namespace quor {

WorkerPool::WorkerPool(Limits limits) : limits_(limits) {}

WorkerPool& WorkerPool::shared() {
    static auto* pool = new WorkerPool();  // never destroyed: see the destructor
    return *pool;
}

void WorkerPool::run(std::function<void()> work) {
    std::unique_lock guard(lock_);
    queue_.push_back(std::move(work));
    // Each queued call needs an idle worker of its own, or it would wait
    // behind a busy one.
    bool idle_one_takes_it = queue_.size() <= idle_;
    if (!idle_one_takes_it) ++workers_;
    guard.unlock();
    // Woken after the lock is let go: a worker woken while it is held would
    // only wake to wait for it (a burst of calls did that once per call).
    if (idle_one_takes_it) {
        wake_.notify_one();
        return;
    }
    std::thread([this] { work_loop(); }).detach();
}

std::size_t WorkerPool::workers() const {
    std::lock_guard guard(lock_);
    return workers_;
}

std::size_t WorkerPool::idle_workers() const {
    std::lock_guard guard(lock_);
    return idle_;
}

void WorkerPool::work_loop() {
    std::unique_lock guard(lock_);
    for (;;) {
        if (queue_.empty()) {
            ++idle_;
            bool woken =
                wake_.wait_for(guard, limits_.idle_end, [this] { return !queue_.empty(); });
            --idle_;
            if (!woken && workers_ > limits_.kept_warm) break;
            if (!woken) continue;
        }
        auto work = std::move(queue_.front());
        queue_.pop_front();
        guard.unlock();
        work();
        work = nullptr;  // what the call captured goes before the next call
        guard.lock();
    }
    --workers_;
}

}  // namespace quor
