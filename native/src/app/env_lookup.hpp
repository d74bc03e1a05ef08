#pragma once
// Reading environment variables through a function, so that code deciding
// from the environment can be tested with a table of environments.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quor {

using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;

// This process's environment.
EnvLookup process_env_lookup();

}  // namespace quor
