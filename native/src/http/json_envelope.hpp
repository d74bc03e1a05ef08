#pragma once
// The envelope of a command whose data is a JSON value: the value, or the
// AppError's display text.

#include "app/app_error.hpp"
#include "app/command_response.hpp"

#include <nlohmann/json.hpp>

#include <expected>

namespace quor {

inline CommandResponse json_envelope(const std::expected<nlohmann::json, AppError>& outcome) {
    return outcome ? CommandResponse::success(*outcome)
                   : CommandResponse::failure(outcome.error().display());
}

}  // namespace quor
