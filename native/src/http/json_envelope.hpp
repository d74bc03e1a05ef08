#pragma once
// The envelope of a command whose data is a JSON value: the value, or the
// AppError's display text with its failure kind, status and answer body.

#include "app/app_error.hpp"
#include "app/command_response.hpp"
#include "http/response_rule.hpp"

#include <nlohmann/json.hpp>

#include <expected>

namespace quor {

inline ResponseError response_error(const AppError& error) {
    ResponseError out{error.display(), error.failure(), error.status(), std::nullopt};
    if (const auto& body = error.answer_body()) out.body = answer_body(*body);
    return out;
}

inline CommandResponse failure_envelope(const AppError& error) {
    return CommandResponse::failure(response_error(error));
}

inline CommandResponse json_envelope(const std::expected<nlohmann::json, AppError>& outcome) {
    return outcome ? CommandResponse::success(*outcome) : failure_envelope(outcome.error());
}

}  // namespace quor
