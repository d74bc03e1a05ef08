#pragma once
// A small Chrome DevTools Protocol client over the browser's debugging pipe
// (write_fd must be a socket, written with MSG_NOSIGNAL):
// each message is one JSON text followed by a NUL byte. Commands are answered
// by id; events that arrive meanwhile are kept for wait_event. Every wait is
// bounded: silence from the browser for longer than the idle time-out, or a
// wait past its deadline, ends the connection with an error.

#include <nlohmann/json.hpp>

#include <chrono>
#include <deque>
#include <expected>
#include <functional>
#include <string>
#include <string_view>

namespace quor {

class CdpConnection {
  public:
    using Clock = std::chrono::steady_clock;

    CdpConnection(int write_fd, int read_fd, std::chrono::milliseconds idle_timeout);

    // The command's "result", or its "error" message.
    std::expected<nlohmann::json, std::string> call(std::string_view method, nlohmann::json params,
                                                    const std::string& session_id = {});

    // The "params" of the first event named `method` on that session that
    // `matches` accepts.
    std::expected<nlohmann::json, std::string> wait_event(
        std::string_view method, const std::string& session_id,
        const std::function<bool(const nlohmann::json& params)>& matches,
        Clock::time_point deadline);

    // Sends a command without waiting for its answer (which is then skipped).
    std::expected<void, std::string> notify(std::string_view method, nlohmann::json params,
                                            const std::string& session_id = {});

    // Sees every event as it arrives, before it is kept for wait_event; an
    // event it answers (returns true for) is not kept.
    using EventHook = std::function<bool(CdpConnection&, const nlohmann::json& event)>;
    void on_event(EventHook hook) { hook_ = std::move(hook); }

  private:
    std::expected<void, std::string> send(const nlohmann::json& message);
    // Hands an event to the hook, or keeps it.
    void arrived(nlohmann::json event);
    std::expected<nlohmann::json, std::string> next_message(Clock::time_point deadline);

    int write_fd_;
    int read_fd_;
    std::chrono::milliseconds idle_timeout_;
    long next_id_ = 1;
    std::string received_;
    std::deque<nlohmann::json> events_;
    EventHook hook_;
};

}  // namespace quor
