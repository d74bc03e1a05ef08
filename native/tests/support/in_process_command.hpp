#pragma once
// Runs one application command inside the test process, as the bridge would,
// so that calls one after another share the app's HTTP client and its kept
// connections (quor-invoke starts a fresh process, and pool, for each call).

#include "app/app_services.hpp"

#include <nlohmann/json.hpp>

#include <string>

namespace quor::test {

// The envelope the command resolved with; a rejection of its arguments
// comes back as {"rejected": text}.
nlohmann::json run_in_process(const App& app, const std::string& command,
                              const nlohmann::json& args);

}  // namespace quor::test
