/*
 * Writes the answer envelope by joining strings, so data serialised beforehand goes in without
 * being parsed again. The success overloads end in success_raw and the failure ones in the
 * ResponseError overload, so a response made here holds either data or an error. The dispatcher
 * then turns it into text once, through take_json_text.
 */
#include "app/command_response.hpp"

namespace quor {

std::string dump_compact(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string dump_compact(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The text is not checked: anything but one complete JSON value breaks the envelope it is later
// spliced into.
CommandResponse CommandResponse::success_raw(std::string data_json) {
    CommandResponse response;
    response.data_json_ = std::move(data_json);
    return response;
}

CommandResponse CommandResponse::success(const nlohmann::json& data) {
    return success_raw(dump_compact(data));
}

CommandResponse CommandResponse::success(const nlohmann::ordered_json& data) {
    return success_raw(dump_compact(data));
}

CommandResponse CommandResponse::failure(std::string message, FailureKind kind,
                                         std::optional<long> status) {
    return failure(ResponseError{std::move(message), kind, status, std::nullopt});
}

CommandResponse CommandResponse::failure(ResponseError error) {
    CommandResponse response;
    response.error_ = std::move(error);
    return response;
}

std::string CommandResponse::to_json_text() const {
    std::string out = "{\"error\":";
    if (error_) {
        out += "{\"message\":";
        out += dump_compact(nlohmann::json(error_->message));
        // The kind's name goes in unescaped, so it must hold no quote or backslash.
        out += ",\"kind\":\"";
        out += failure_kind_name(error_->kind);
        out += '"';
        if (error_->status) out += ",\"status\":" + std::to_string(*error_->status);
        if (error_->body) out += ",\"body\":" + dump_compact(*error_->body);
        out += '}';
    } else {
        out += "null";
    }
    out += ",\"result\":";
    if (data_json_) {
        out += "{\"data\":";
        out += *data_json_;
        out += '}';
    } else {
        out += "null";
    }
    out += '}';
    return out;
}

std::string CommandResponse::take_json_text() && {
    if (error_ || !data_json_) return to_json_text();
    std::string text = std::move(*data_json_);
    // A moved-from optional still counts as set; after the reset, to_json_text would write a null
    // result instead of a leftover string.
    data_json_.reset();
    // Data `[1]` becomes `{"error":null,"result":{"data":[1]}}`, just as to_json_text writes it.
    text.insert(0, "{\"error\":null,\"result\":{\"data\":");
    text += "}}";
    return text;
}

}  // namespace quor
