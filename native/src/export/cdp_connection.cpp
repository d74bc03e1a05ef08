/*
 * Exchanges NUL-terminated JSON messages with a browser over two descriptors and sorts what comes
 * back. call and notify number each command and pass it to send; call and wait_event then pull
 * messages one at a time from next_message, which keeps unread bytes in received_ between calls.
 * Whichever of the two is reading, an event goes to the hook first, and one that neither the hook
 * nor the waiting caller takes is queued in events_. No thread or lock is used here, so the
 * browser is read only while a caller waits.
 */
#include "export/cdp_connection.hpp"
#include "app/json_parse.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quor {

namespace {

int milliseconds_until(CdpConnection::Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                      CdpConnection::Clock::now());
    // The clamp matters once the deadline has passed: poll takes a negative time-out as a wait
    // without limit, while 0 only looks at what is ready.
    return static_cast<int>(std::max<long long>(0, left.count()));
}

bool same_session(const nlohmann::json& message, const std::string& session_id) {
    auto it = message.find("sessionId");
    // A sessionId that is missing or not text is no failure; it falls back to a default text and
    // is compared like any other.
    std::string found = it != message.end() && it->is_string() ? it->get<std::string>() : "";
    return found == session_id;
}

}  // namespace

CdpConnection::CdpConnection(int write_fd, int read_fd, std::chrono::milliseconds idle_timeout)
    : write_fd_(write_fd), read_fd_(read_fd), idle_timeout_(idle_timeout) {
    // Writes are bounded like reads: a browser that stops reading cannot hold us.
    ::fcntl(write_fd_, F_SETFL, ::fcntl(write_fd_, F_GETFL) | O_NONBLOCK);
}

std::expected<void, std::string> CdpConnection::send(const nlohmann::json& message) {
    // Bytes that are not UTF-8 become U+FFFD instead of making dump throw. dump escapes control
    // characters, so the NUL appended next is the only one in the text and can mark its end.
    std::string text = message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text.push_back('\0');
    std::string_view rest = text;
    while (!rest.empty()) {
        ssize_t n = ::send(write_fd_, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (n > 0) {
            rest.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EPIPE || errno == ECONNRESET))
            return std::unexpected(std::string("the browser closed the connection"));
        if (n < 0 && errno != EAGAIN)
            return std::unexpected(
                fmt::format("cannot write to the browser: {}", std::strerror(errno)));
        // The socket buffer is full, so wait for room. The time-out starts afresh at each wait, so
        // a slow reader that keeps taking bytes is not cut off.
        pollfd wait{write_fd_, POLLOUT, 0};
        if (::poll(&wait, 1, static_cast<int>(idle_timeout_.count())) <= 0)
            return std::unexpected(std::string("the browser stopped reading"));
    }
    return {};
}

std::expected<nlohmann::json, std::string> CdpConnection::next_message(Clock::time_point deadline) {
    char buffer[65536];
    while (true) {
        // One read can bring several messages or only part of one, so the buffer is searched
        // before reading. If it holds a whole message and the start of another, the first is
        // returned and the start stays for the next call.
        auto end = received_.find('\0');
        if (end != std::string::npos) {
            auto message = parse_json(std::string_view(received_).substr(0, end));
            // Removed before the check below, so a text that does not parse is not met again.
            received_.erase(0, end + 1);
            if (!message || !message->is_object())
                return std::unexpected(std::string("the browser sent a message that is not JSON"));
            return std::move(*message);
        }
        // The shorter limit wins: with an idle time-out of 5000 ms and 1200 ms left, poll waits
        // 1200 ms. The clock is checked afterwards to tell which limit ran out.
        int wait_ms =
            std::min(static_cast<int>(idle_timeout_.count()), milliseconds_until(deadline));
        pollfd wait{read_fd_, POLLIN, 0};
        int ready = ::poll(&wait, 1, wait_ms);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            if (Clock::now() >= deadline)
                return std::unexpected(std::string("timed out waiting for the browser"));
            return std::unexpected(
                fmt::format("the browser sent nothing for {} ms", idle_timeout_.count()));
        }
        ssize_t n = ::read(read_fd_, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return std::unexpected(std::string("the browser closed the connection"));
        received_.append(buffer, static_cast<std::size_t>(n));
    }
}

std::expected<nlohmann::json, std::string> CdpConnection::call(std::string_view method,
                                                               nlohmann::json params,
                                                               const std::string& session_id) {
    long id = next_id_++;
    nlohmann::json message = {{"id", id}, {"method", method}, {"params", std::move(params)}};
    if (!session_id.empty()) message["sessionId"] = session_id;
    if (auto sent = send(message); !sent)
        return std::unexpected(fmt::format("{}: {}", method, sent.error()));
    // A single call is bounded by the idle time-out of each read; the
    // deadline only guards against an endless stream of unrelated events.
    auto deadline = Clock::now() + idle_timeout_ * 4;
    // Reads until the answer with this id comes. Messages without an id are events and go to
    // arrived; answers with another id, such as those to notify, are dropped.
    while (true) {
        auto answer = next_message(deadline);
        if (!answer) return std::unexpected(fmt::format("{}: {}", method, answer.error()));
        auto answer_id = answer->find("id");
        if (answer_id == answer->end()) {
            arrived(std::move(*answer));
            continue;
        }
        if (!answer_id->is_number_integer() || answer_id->get<long>() != id) continue;
        if (auto error = answer->find("error"); error != answer->end()) {
            std::string text =
                error->is_object() && error->contains("message") && (*error)["message"].is_string()
                    ? (*error)["message"].get<std::string>()
                    : error->dump();
            return std::unexpected(fmt::format("{}: {}", method, text));
        }
        auto result = answer->find("result");
        return result != answer->end() ? *result : nlohmann::json::object();
    }
}

std::expected<void, std::string> CdpConnection::notify(std::string_view method,
                                                       nlohmann::json params,
                                                       const std::string& session_id) {
    // The id comes from the counter that call also uses, so a late answer to this command cannot
    // pass for the answer to a later call.
    nlohmann::json message = {
        {"id", next_id_++}, {"method", method}, {"params", std::move(params)}};
    if (!session_id.empty()) message["sessionId"] = session_id;
    return send(message);
}

void CdpConnection::arrived(nlohmann::json event) {
    // The hook runs while a caller is still reading, so a command it sends belongs in notify: a
    // nested call would drop the outer call's answer if that one came first.
    if (hook_ && hook_(*this, event)) return;
    events_.push_back(std::move(event));
}

std::expected<nlohmann::json, std::string> CdpConnection::wait_event(
    std::string_view method, const std::string& session_id,
    const std::function<bool(const nlohmann::json&)>& matches, Clock::time_point deadline) {
    auto fits = [&](const nlohmann::json& event) {
        auto name = event.find("method");
        if (name == event.end() || !name->is_string() || *name != method) return false;
        if (!same_session(event, session_id)) return false;
        auto params = event.find("params");
        return matches(params != event.end() ? *params : nlohmann::json::object());
    };
    // Events kept from earlier calls and waits are tried first, oldest first; reading at once
    // could wait for one that is already here.
    for (auto it = events_.begin(); it != events_.end(); ++it) {
        if (!fits(*it)) continue;
        // Copied out first, because erase destroys the event.
        nlohmann::json params = it->value("params", nlohmann::json::object());
        events_.erase(it);
        return params;
    }
    while (true) {
        auto message = next_message(deadline);
        if (!message)
            return std::unexpected(fmt::format("waiting for {}: {}", method, message.error()));
        if (message->contains("id")) continue;
        // The hook comes before the match, so an event it answers is not returned, even if this
        // wait asked for it.
        if (hook_ && hook_(*this, *message)) continue;
        if (fits(*message)) return message->value("params", nlohmann::json::object());
        events_.push_back(std::move(*message));
    }
}

}  // namespace quor
