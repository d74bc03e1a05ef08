#pragma once
// Calls a command through a dispatcher and waits for its one reply, as the
// page's awaited call would.

#include "app/dispatcher.hpp"

#include <future>
#include <string>

namespace quor::test {

inline BridgeOutcome call_and_wait(const Dispatcher& dispatcher, const std::string& name,
                                   nlohmann::json args) {
    std::promise<BridgeOutcome> promise;
    auto future = promise.get_future();
    dispatcher.dispatch_command(name, std::move(args),
                                [&](BridgeOutcome outcome) { promise.set_value(std::move(outcome)); });
    return future.get();
}

}  // namespace quor::test
