/*
 * Adapts getenv to EnvLookup, reading afresh on each call: an unset variable gives nullopt, an
 * empty one an empty string.
 */
#include "app/env_lookup.hpp"

#include <cstdlib>

namespace quor {

EnvLookup process_env_lookup() {
    return [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

}  // namespace quor
