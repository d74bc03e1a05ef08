#include "app/worker_pool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <latch>
#include <set>
#include <thread>

using namespace quor;
using namespace std::chrono_literals;

namespace {

// The pool is never destroyed (its workers are detached); a test's pool leaks.
WorkerPool& fresh_pool(WorkerPool::Limits limits = {}) {
    return *new WorkerPool(limits);
}

std::thread::id run_and_wait(WorkerPool& pool) {
    std::promise<std::thread::id> ran;
    pool.run([&] { ran.set_value(std::this_thread::get_id()); });
    return ran.get_future().get();
}

bool eventually(auto condition) {
    for (int i = 0; i < 500 && !condition(); ++i) std::this_thread::sleep_for(10ms);
    return condition();
}

}  // namespace

TEST(WorkerPool, CallsOneAfterAnotherReuseOneWorker) {
    auto& pool = fresh_pool();
    std::set<std::thread::id> threads;
    for (int i = 0; i < 20; ++i) {
        threads.insert(run_and_wait(pool));
        // The worker counts itself idle only once it waits again.
        ASSERT_TRUE(eventually([&] { return pool.idle_workers() == 1; }));
    }
    EXPECT_EQ(threads.size(), 1u);
    EXPECT_EQ(pool.workers(), 1u);
    EXPECT_NE(*threads.begin(), std::this_thread::get_id());
}

TEST(WorkerPool, NoCallWaitsForABusyWorker) {
    auto& pool = fresh_pool();
    constexpr int blocked = 40;
    std::promise<void> release;
    auto released = release.get_future().share();
    std::latch all_started(blocked);
    for (int i = 0; i < blocked; ++i)
        pool.run([&, released] {
            all_started.count_down();
            released.wait();
        });
    // Every call runs at once although none of them has finished.
    EXPECT_TRUE(eventually([&] { return all_started.try_wait(); }));
    EXPECT_NE(run_and_wait(pool), std::this_thread::get_id());
    release.set_value();
}

TEST(WorkerPool, IdleWorkersEndDownToTheOnesKeptWarm) {
    auto& pool = fresh_pool({.kept_warm = 2, .idle_end = 50ms});
    std::promise<void> release;
    auto released = release.get_future().share();
    std::atomic<int> started = 0;
    for (int i = 0; i < 6; ++i)
        pool.run([&, released] {
            ++started;
            released.wait();
        });
    ASSERT_TRUE(eventually([&] { return started == 6; }));
    EXPECT_EQ(pool.workers(), 6u);
    release.set_value();
    EXPECT_TRUE(eventually([&] { return pool.workers() == 2; }));
}
