/*
 * Joins a settings store filled in memory, an HTTP client, a sink that drops events and the
 * caller's dialogs into one App for tests.
 */
#include "support/test_app.hpp"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace quor::test {

namespace {

class NoEvents final : public EventSink {
  public:
    void emit(const std::string&, const std::string&) override {}
};

}  // namespace

std::shared_ptr<const App> make_test_app(const std::optional<nlohmann::json>& settings,
                                         ProxySettings proxies,
                                         std::shared_ptr<DialogService> dialogs,
                                         std::string ca_bundle) {
    // Stores are read and set here, never saved, so the directory is never created.
    auto stores = std::make_shared<StoreRegistry>(std::filesystem::temp_directory_path() /
                                                  "quor-test-app-unsaved");
    if (settings) {
        // A failed load becomes an exception, so a test stops at set-up instead of running with
        // its settings absent.
        auto store = stores->load("settings.json");
        if (!store) throw std::runtime_error(store.error());
        // Each top-level key becomes one entry: {"token": "tok-1", "businessId": "biz-1"} sets
        // two.
        for (const auto& [key, value] : settings->items()) (*store)->set(key, value);
    }
    return std::make_shared<const App>(
        stores, std::make_shared<const HttpClient>(std::move(proxies), std::move(ca_bundle)),
        std::make_shared<NoEvents>(), std::move(dialogs));
}

}  // namespace quor::test
