/*
 * Tests how a file dropped on the window becomes readable to the page. URIs are first narrowed to
 * local paths; deliver_file_drop then grants those paths and emits one event, and commands sent
 * through a dispatcher show what the page may do with them. The grants and the event sink are
 * shared between the fixture and each dispatcher it builds, so a grant made after the dispatcher
 * exists still counts.
 */
#include "plugins/file_drop.hpp"
#include "app/application.hpp"
#include "support/call_and_wait.hpp"
#include "support/run_invoke.hpp"
#include "support/test_app.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>

using namespace quor;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Parses each payload as it arrives, so the tests compare JSON values and a payload that is not
// JSON throws inside emit. The lock keeps the list whole if events come from several threads.
class RecordingEvents final : public EventSink {
  public:
    void emit(const std::string& event, const std::string& payload_json) override {
        std::lock_guard lock(mutex);
        seen.emplace_back(event, json::parse(payload_json));
    }
    std::mutex mutex;
    std::vector<std::pair<std::string, json>> seen;
};

// A home folder as the scope, and a file outside it that the user drops.
struct DropFixture {
    // The order of these members matters: home and dropped are built from root, and the grants
    // from home, so root has to be initialised first.
    fs::path root = test::make_temp_dir();
    fs::path home = root / "home";
    fs::path dropped = root / "Escritorio ajeno" / "catálogo.xlsx";
    std::shared_ptr<FileGrants> files = std::make_shared<FileGrants>(FsScope({home}));
    std::shared_ptr<RecordingEvents> events = std::make_shared<RecordingEvents>();

    DropFixture() {
        fs::create_directories(home);
        fs::create_directories(dropped.parent_path());
        std::ofstream(dropped) << "PK";
    }
    ~DropFixture() { fs::remove_all(root); }

    // Builds new stores, plugins and permissions on every call but passes in the fixture's own
    // files and events. The grants are replaced before the registry is built from the services,
    // and the automation command is added before plugins and permissions are moved away.
    std::shared_ptr<const Dispatcher> dispatcher(bool automation) {
        auto stores = std::make_shared<StoreRegistry>(root / "data");
        PluginServices services = default_plugin_services(stores);
        services.files = files;
        auto app =
            std::make_shared<const App>(stores, std::make_shared<const HttpClient>(ProxySettings{}),
                                        events, std::make_shared<test::CancelledDialogs>());
        PluginRegistry plugins = build_plugin_registry(services);
        WindowPermissions permissions = WindowPermissions::for_main_window();
        if (automation) add_automation_drop(plugins, permissions, files);
        return make_dispatcher(app, std::move(plugins), std::move(permissions));
    }
};

}  // namespace

// Each URI goes in alone, so an empty result can only come from that one. An empty host or
// localhost counts as this machine, and escapes are decoded: %C3%A1 is the two UTF-8 bytes of á.
// Another host, another scheme, a relative path and empty text give no path.
TEST(FileDrop, KeepsTheLocalFilesOfADrop) {
    struct Case {
        std::string uri;
        std::optional<std::string> path;
    };
    const std::vector<Case> cases = {
        {"file:///home/ana/Descargas/lista%20de%20precios.csv",
         "/home/ana/Descargas/lista de precios.csv"},
        {"file://localhost/tmp/cat%C3%A1logo.xlsx", "/tmp/catálogo.xlsx"},
        {"file://otra-pc/home/ana/x.csv", std::nullopt},
        {"https://quor.com.ar/plantilla.xlsx", std::nullopt},
        {"file:relativo.csv", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        auto paths = local_paths_of_uris({c.uri});
        if (c.path) {
            ASSERT_EQ(paths.size(), 1u) << c.uri;
            EXPECT_EQ(paths[0], fs::path(*c.path)) << c.uri;
        } else {
            EXPECT_TRUE(paths.empty()) << c.uri;
        }
    }
}

TEST(FileDrop, ADroppedFileIsReadableNotWritableAndReachesThePage) {
    DropFixture fixture;
    auto dispatcher = fixture.dispatcher(false);
    auto read = [&] {
        return test::call_and_wait(*dispatcher, "plugin:fs|read_file",
                                   {{"path", fixture.dropped.string()}});
    };
    ASSERT_FALSE(read().has_value()) << "outside the scope before the drop";

    deliver_file_drop(*fixture.files, *fixture.events, {fixture.dropped}, 120, 48);

    auto bytes = read();
    ASSERT_TRUE(bytes.has_value()) << bytes.error();
    // The answer is JSON text, hence the quotes; the bytes 50 4B are UEs= in base64.
    EXPECT_EQ(*bytes, "\"UEs=\"");
    auto written = test::call_and_wait(*dispatcher, "plugin:fs|write_file",
                                       {{"path", fixture.dropped.string()}, {"data", "AAAA"}});
    ASSERT_FALSE(written.has_value());
    EXPECT_NE(written.error().find("outside the file-system scope"), std::string::npos);
    // The error alone would not show that the file was left untouched, so its bytes are read back.
    std::ifstream kept(fixture.dropped);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "PK");

    ASSERT_EQ(fixture.events->seen.size(), 1u);
    EXPECT_EQ(fixture.events->seen[0].first, "file-drop");
    EXPECT_EQ(fixture.events->seen[0].second,
              json({{"paths", {fixture.dropped.string()}}, {"position", {{"x", 120}, {"y", 48}}}}));

    deliver_file_drop(*fixture.files, *fixture.events, {}, 0, 0);
    EXPECT_EQ(fixture.events->seen.size(), 1u) << "a drop with no local file says nothing";
}

TEST(FileDrop, TheTestOnlyDropIsRefusedOutsideAutomation) {
    DropFixture fixture;
    json args = {{"paths", {fixture.dropped.string()}}, {"x", 5}, {"y", 6}};
    auto refused = test::call_and_wait(*fixture.dispatcher(false), automation_drop_command, args);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error(), "Command plugin:automation|drop_files not allowed by ACL");
    EXPECT_TRUE(fixture.events->seen.empty());

    // Same fixture, new dispatcher: only the flag differs, and it adds the command and its
    // permission together.
    auto delivered = test::call_and_wait(*fixture.dispatcher(true), automation_drop_command, args);
    ASSERT_TRUE(delivered.has_value()) << delivered.error();
    ASSERT_EQ(fixture.events->seen.size(), 1u);
    EXPECT_EQ(fixture.events->seen[0].second["position"], json({{"x", 5}, {"y", 6}}));
}
