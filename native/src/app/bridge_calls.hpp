#pragma once
// The calls of one message of the page: {id, cmd, args}, or an array of them.
//
// A burst of 64 calls is one message of a few kilobytes, and building it whole
// as a JSON value (every call's object, keys and command name) cost the main
// thread more than the 64 calls themselves. The envelope is read here by a
// small scanner that takes only the plain form the page sends (the three keys,
// each once, an integer id, a command name of plain ASCII) and hands each
// call's arguments alone to the depth-limited JSON reader. Anything else (an
// escape in a name, another key, a non-integer id, a syntax error, a value too
// deep, bytes that are not UTF-8) is read again whole, by the reader every
// other outside text goes through, so every message is taken or refused as
// that reader decides.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quor {

// A call that has an id to answer to.
struct BridgeCall {
    BridgeCall() = default;
    BridgeCall(std::int64_t id, std::string command, nlohmann::json args = nlohmann::json::object(),
               std::string refusal = {})
        : id(id), command(std::move(command)), args(std::move(args)), refusal(std::move(refusal)) {}

    std::int64_t id = 0;
    std::string command;
    nlohmann::json args = nlohmann::json::object();
    // Why the call is refused without reaching the dispatcher ("malformed
    // call", or its arguments too deep); empty when it is taken.
    std::string refusal;

    bool operator==(const BridgeCall&) const = default;
};

struct BridgeCalls {
    std::vector<BridgeCall> calls;
    // True when the envelope scanner read the message (the plain form).
    bool by_envelope = false;
};

// The message's calls in order, those without an id left out; nullopt when the
// text is not JSON (there is no id to answer to).
std::optional<BridgeCalls> read_bridge_calls(std::string_view text);

// The same, always by reading the whole text as one JSON value.
std::optional<BridgeCalls> read_bridge_calls_whole(std::string_view text);

}  // namespace quor
