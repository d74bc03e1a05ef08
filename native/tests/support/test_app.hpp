#pragma once
// An App for running command bodies inside the test process: settings stores
// that are set in memory and never saved, a direct (proxy-free) HTTP client, no events, every
// save dialog cancelled unless the test gives its own dialogs.

#include "app/app_services.hpp"
#include "http/proxy_settings.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace quor::test {

// Every save dialog cancelled.
class CancelledDialogs final : public DialogService {
  public:
    std::optional<std::filesystem::path> save_file(const SaveDialogRequest&) override {
        return std::nullopt;
    }
};

// Every save dialog answers the same path, as a user who picks it.
class SaveDialogsTo final : public DialogService {
  public:
    explicit SaveDialogsTo(std::filesystem::path path) : path_(std::move(path)) {}
    std::optional<std::filesystem::path> save_file(const SaveDialogRequest&) override {
        return path_;
    }

  private:
    std::filesystem::path path_;
};

// With `settings`, "settings.json" is open with that content, as if the page
// had opened it. With `proxies`, requests go through them (a proxy on
// loopback lets a test stand in for a host elsewhere). With `ca_bundle`, the
// client trusts the CAs of that file instead of the system's.
std::shared_ptr<const App> make_test_app(
    const std::optional<nlohmann::json>& settings = std::nullopt, ProxySettings proxies = {},
    std::shared_ptr<DialogService> dialogs = std::make_shared<CancelledDialogs>(),
    std::string ca_bundle = {});

// The same, trusting the CAs of `ca_bundle` (empty: the system's).
inline std::shared_ptr<const App> make_test_app(const std::optional<nlohmann::json>& settings,
                                                ProxySettings proxies, std::string ca_bundle) {
    return make_test_app(settings, std::move(proxies), std::make_shared<CancelledDialogs>(),
                         std::move(ca_bundle));
}

}  // namespace quor::test
