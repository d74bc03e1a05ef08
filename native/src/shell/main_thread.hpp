#pragma once
// Hands work to the GTK main thread, the only thread that may touch GTK or WebKit.

#include <functional>
#include <future>
#include <type_traits>

namespace quor {

void post_to_main(std::function<void()> work);
bool on_main_thread();

// Runs fn on the main thread and waits for its value (directly when already there).
template <class Fn>
auto call_on_main(Fn fn) -> std::invoke_result_t<Fn> {
    using T = std::invoke_result_t<Fn>;
    if (on_main_thread()) return fn();
    auto task = std::make_shared<std::packaged_task<T()>>(std::move(fn));
    auto future = task->get_future();
    post_to_main([task] { (*task)(); });
    return future.get();
}

}  // namespace quor
