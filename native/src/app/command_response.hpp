#pragma once
// The envelope every application command answers with:
//   {"error":null|{"message":text,"kind":name[,"status":number][,"body":value]},
//    "result":null|{"data":value}}
// "error" always comes first and both keys are always written, so the page can
// read it the same way whatever the command did. The page decides on a
// failure from its kind (and the HTTP status when an answer came), never from
// the message, which is for people and may be reworded; what an answer said
// comes as its body, never to be cut out of the message.

#include "app/failure_kind.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace quor {

struct ResponseError {
    std::string message;
    FailureKind kind = FailureKind::Other;
    std::optional<long> status;  // the answer's HTTP status, when one came
    // That answer's body, when it had one: its JSON value, else its text.
    std::optional<nlohmann::json> body;
};

class CommandResponse {
public:
    // Data already serialised as JSON text (used for records with a fixed key order).
    static CommandResponse success_raw(std::string data_json);
    // Data as a JSON value; object keys come out in ascending byte order.
    static CommandResponse success(const nlohmann::json& data);
    static CommandResponse success(const nlohmann::ordered_json& data);
    static CommandResponse failure(std::string message, FailureKind kind = FailureKind::Other,
                                   std::optional<long> status = std::nullopt);
    static CommandResponse failure(ResponseError error);

    bool ok() const { return !error_.has_value(); }
    const std::optional<ResponseError>& error() const { return error_; }
    std::optional<std::string> error_message() const {
        return error_ ? std::optional<std::string>(error_->message) : std::nullopt;
    }
    const std::optional<std::string>& data_json() const { return data_json_; }

    // Compact UTF-8 JSON text, "error" before "result".
    std::string to_json_text() const;
    // The same text, made from this response's own data text where it lies:
    // a large answer is wrapped in its own memory when it has the room, not
    // copied into fresh memory (a page fault a page: most of a second for a
    // whole table of the shop).
    std::string take_json_text() &&;

private:
    std::optional<ResponseError> error_;
    std::optional<std::string> data_json_;
};

// Compact dump that never throws on malformed UTF-8 (bytes are replaced instead).
std::string dump_compact(const nlohmann::json& value);
std::string dump_compact(const nlohmann::ordered_json& value);

}  // namespace quor
