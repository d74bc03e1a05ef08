#include "support/test_app.hpp"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace quor::test {

namespace {

class NoEvents final : public EventSink {
public:
    void emit(const std::string&, const std::string&) override {}
};

class CancelledDialogs final : public DialogService {
public:
    std::optional<std::filesystem::path> save_file(const SaveDialogRequest&) override { return std::nullopt; }
};

std::filesystem::path private_dir() {
    std::string tmpl = (std::getenv("TMPDIR") ? std::string(std::getenv("TMPDIR")) : "/tmp") +
                       "/quor-app-XXXXXX";
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    return tmpl;
}

}  // namespace

std::shared_ptr<const App> make_test_app(const std::optional<nlohmann::json>& settings) {
    auto stores = std::make_shared<StoreRegistry>(private_dir());
    if (settings) {
        auto store = stores->load("settings.json");
        if (!store) throw std::runtime_error(store.error());
        for (const auto& [key, value] : settings->items()) (*store)->set(key, value);
    }
    return std::make_shared<const App>(stores, std::make_shared<const HttpClient>(ProxySettings{}),
                                       std::make_shared<NoEvents>(), std::make_shared<CancelledDialogs>());
}

}  // namespace quor::test
