#pragma once
// The envelope of a command whose data is a JSON value: the value, or the
// AppError's display text with its failure kind and status.

#include "app/app_error.hpp"
#include "app/command_response.hpp"

#include <nlohmann/json.hpp>

#include <expected>

namespace quor {

inline CommandResponse failure_envelope(const AppError& error) {
    return CommandResponse::failure(error.display(), error.failure(), error.status());
}

inline CommandResponse json_envelope(const std::expected<nlohmann::json, AppError>& outcome) {
    return outcome ? CommandResponse::success(*outcome) : failure_envelope(outcome.error());
}

}  // namespace quor
