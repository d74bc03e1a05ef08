#pragma once
// Drives the back-office commands end to end: a settings store file as the
// page would have written it, and quor-invoke run with proxies bypassed so
// that requests go straight to the loopback server.

#include "support/run_invoke.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace quor::test {

class SettingsFile {
  public:
    explicit SettingsFile(const nlohmann::json& content);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string dir_;
    std::string path_;
};

// Without a store, the page has not opened "settings.json".
InvokeResult invoke_direct(const std::string& command, const nlohmann::json& args,
                           const SettingsFile* store = nullptr);

// The envelope the command resolved with (the last line of standard output).
nlohmann::json envelope_of(const InvokeResult& result);

}  // namespace quor::test
