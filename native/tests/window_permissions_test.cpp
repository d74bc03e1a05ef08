#include "app/application.hpp"
#include "support/call_and_wait.hpp"
#include "support/run_invoke.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>

using namespace quor;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

class NullEvents final : public EventSink {
  public:
    void emit(const std::string&, const std::string&) override {}
};
class NoDialogs final : public DialogService {
  public:
    std::optional<fs::path> save_file(const SaveDialogRequest&) override { return {}; }
};

// A home folder with a file, next to a folder outside the scope, and links
// from inside the home to outside it.
struct Scoped {
    fs::path root = test::make_temp_dir();
    fs::path home = root / "home";
    fs::path outside = root / "outside";
    std::shared_ptr<const Dispatcher> dispatcher;

    Scoped() {
        fs::create_directories(home / "Documentos");
        fs::create_directories(outside);
        std::ofstream(home / "Documentos" / "lista.csv") << "a;b\n";
        std::ofstream(outside / "secreto.txt") << "no\n";
        fs::create_directory_symlink(outside, home / "atajo");
        fs::create_symlink(outside / "secreto.txt", home / "secreto.txt");
        fs::create_symlink(outside / "nuevo.txt", home / "colgante.txt");  // dangling

        auto stores = std::make_shared<StoreRegistry>(root / "data");
        PluginServices services = default_plugin_services(stores);
        services.files = std::make_shared<FileGrants>(FsScope({home}));
        auto app = std::make_shared<const App>(
            stores, std::make_shared<const HttpClient>(ProxySettings{}),
            std::make_shared<NullEvents>(), std::make_shared<NoDialogs>());
        stores->load("settings.json");
        dispatcher = make_dispatcher(app, build_plugin_registry(services));
    }
    ~Scoped() { fs::remove_all(root); }

    BridgeOutcome call(const std::string& name, json args) {
        return test::call_and_wait(*dispatcher, name, std::move(args));
    }
};

}  // namespace

TEST(WindowPermissions, GrantsTheTableAndRefusesEverythingElseWithTheAclText) {
    Scoped s;
    struct Case {
        const char* command;
        json args;
        std::optional<std::string> value;  // resolved value, or nullopt for a refusal
        std::string error = "";
    } cases[] = {
        {"plugin:store|get", {{"path", "settings.json"}, {"key", "token"}}, "[null,false]"},
        {"plugin:app|version", json::object(), "\"2.0.76\""},
        {"plugin:app|name", json::object(), "\"Quor\""},
        {"plugin:window|set_title",
         {{"title", "x"}},
         std::nullopt,
         "Command plugin:window|set_title not allowed by ACL"},
        {"plugin:window|minimize", json::object(), std::nullopt,
         "Command plugin:window|minimize not allowed by ACL"},
        {"plugin:deep-link|get_current", json::object(), std::nullopt,
         "Command plugin:deep-link|get_current not allowed by ACL"},
        {"plugin:deep-link|register",
         {{"protocol", "quor"}},
         std::nullopt,
         "Command plugin:deep-link|register not allowed by ACL"},
        {"plugin:fs|size",
         {{"path", "/"}},
         std::nullopt,
         "Command plugin:fs|size not allowed by ACL"},
        {"plugin:shell|execute", json::object(), std::nullopt,
         "Command plugin:shell|execute not allowed by ACL"},
        {"plugin:notification|request_permission", json::object(), std::nullopt,
         "Command plugin:notification|request_permission not allowed by ACL"},
        // Granted, but nothing on the page uses it.
        {"plugin:fs|remove",
         {{"path", "/"}},
         std::nullopt,
         "Command plugin:fs|remove is not available in this program"},
        {"plugin:window|title", json::object(), std::nullopt,
         "Command plugin:window|title is not available in this program"},
    };
    for (const auto& c : cases) {
        auto outcome = s.call(c.command, c.args);
        if (c.value) {
            ASSERT_TRUE(outcome.has_value()) << c.command << ": " << outcome.error();
            EXPECT_EQ(*outcome, *c.value) << c.command;
        } else {
            ASSERT_FALSE(outcome.has_value()) << c.command;
            EXPECT_EQ(outcome.error(), c.error) << c.command;
        }
    }
    EXPECT_EQ(WindowPermissions::for_main_window().granted().size(), 137u);
}

TEST(WindowPermissions, FileSystemScopeHoldsOnCanonicalPaths) {
    Scoped s;
    const std::string refused = "Command plugin:fs|exists not allowed by ACL: ";
    struct Case {
        const char* name;
        fs::path path;
        std::optional<bool> exists;  // nullopt: refused
    } cases[] = {
        {"a file under home", s.home / "Documentos" / "lista.csv", true},
        {"a new file under home", s.home / "Documentos" / "nuevo.csv", false},
        {"below a missing folder under home", s.home / "falta" / "x.csv", false},
        {"home itself", s.home, true},
        {"outside the scope", s.outside / "secreto.txt", std::nullopt},
        {"a symlinked folder out of home", s.home / "atajo" / "secreto.txt", std::nullopt},
        {"a symlinked file out of home", s.home / "secreto.txt", std::nullopt},
        {"a dangling link out of home", s.home / "colgante.txt", std::nullopt},
        {"dot-dot out of home", s.home / "Documentos" / ".." / ".." / "outside" / "secreto.txt",
         std::nullopt},
        {"dot-dot below a missing folder", s.home / "falta" / ".." / ".." / "outside",
         std::nullopt},
        {"a relative path", "Documentos/lista.csv", std::nullopt},
        {"the root", "/", std::nullopt},
    };
    for (const auto& c : cases) {
        auto outcome = s.call("plugin:fs|exists", {{"path", c.path.string()}});
        if (c.exists) {
            ASSERT_TRUE(outcome.has_value()) << c.name << ": " << outcome.error();
            EXPECT_EQ(*outcome, *c.exists ? "true" : "false") << c.name;
        } else {
            ASSERT_FALSE(outcome.has_value()) << c.name << " was allowed";
            EXPECT_TRUE(outcome.error().starts_with(refused)) << c.name << ": " << outcome.error();
        }
    }
}

TEST(FsPlugin, WritesWholeFilesInsideTheScopeAndReadsThemBack) {
    Scoped s;
    fs::path target = s.home / "Documentos" / "plantilla.xlsx";
    std::string bytes("PK\x03\x04\x00\xff binary", 13);
    auto written = s.call("plugin:fs|write_file",
                          {{"path", target.string()}, {"data", "UEsDBAD/IGJpbmFyeQ=="}});
    ASSERT_TRUE(written.has_value()) << written.error();
    EXPECT_EQ(*written, "null");
    std::ifstream in(target, std::ios::binary);
    std::string on_disk((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(on_disk, bytes);
    EXPECT_EQ(*s.call("plugin:fs|read_file", {{"path", target.string()}}),
              "\"UEsDBAD/IGJpbmFyeQ==\"");

    // Refusals leave nothing behind: not through a link, not with bad data.
    auto through_link = s.call("plugin:fs|write_file",
                               {{"path", (s.home / "colgante.txt").string()}, {"data", ""}});
    EXPECT_FALSE(through_link.has_value());
    EXPECT_FALSE(fs::exists(s.outside / "nuevo.txt"));
    auto not_base64 = s.call("plugin:fs|write_file", {{"path", target.string()}, {"data", "%%%"}});
    ASSERT_FALSE(not_base64.has_value());
    EXPECT_EQ(not_base64.error(), "data is not Base64 text");
    std::ifstream again(target, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), bytes);
    auto missing_path = s.call("plugin:fs|read_file", json::object());
    ASSERT_FALSE(missing_path.has_value());
    EXPECT_EQ(missing_path.error(), "missing field `path`");
    for (const auto& entry : fs::directory_iterator(s.home / "Documentos"))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
}

TEST(FsPlugin, AFileChosenInADialogMayBeWrittenOutsideTheScope) {
    fs::path root = test::make_temp_dir();
    fs::create_directories(root / "home");
    fs::create_directories(root / "usb");
    fs::path chosen = root / "usb" / "precios.csv";
    std::map<std::string, std::string> env{
        {"HOME", (root / "home").string()},
        {"TMPDIR", (root / "home").string()},
        {"XDG_CONFIG_HOME", (root / "home" / ".config").string()}};
    // quor-invoke answers the save dialog with the chosen path, as the user would.
    auto saved =
        test::run_invoke("plugin:dialog|save", R"({"options":{"defaultPath":"precios.csv"}})",
                         {"--save-to", chosen.string()}, env);
    EXPECT_EQ(saved.last_line(), json(chosen.string()).dump());
    auto outside = test::run_invoke(
        "plugin:fs|write_file", json{{"path", chosen.string()}, {"data", "YTti"}}.dump(), {}, env);
    EXPECT_EQ(outside.exit_status, 2);
    EXPECT_TRUE(
        outside.last_line().starts_with("Command plugin:fs|write_file not allowed by ACL: "));
    fs::remove_all(root);
}

TEST(FsPlugin, HiddenPathsInHomeAreUsedOnlyWhenChosenInADialog) {
    class AnswerWith final : public DialogService {
      public:
        explicit AnswerWith(fs::path path) : path_(std::move(path)) {}
        std::optional<fs::path> save_file(const SaveDialogRequest&) override { return path_; }

      private:
        fs::path path_;
    };
    fs::path root = test::make_temp_dir();
    fs::path home = root / "home";
    fs::create_directories(home / ".config" / "autostart");
    fs::create_directories(home / "Descargas");
    fs::create_directories(home / ".ssh");
    std::ofstream(home / ".bashrc") << "# mine\n";
    std::ofstream(home / ".ssh" / "id_rsa") << "-----BEGIN OPENSSH PRIVATE KEY-----\n";
    fs::path granted = home / ".config" / "quor-export.json";

    auto stores = std::make_shared<StoreRegistry>(root / "data");
    PluginServices services = default_plugin_services(stores);
    services.files = std::make_shared<FileGrants>(FsScope({home, home / "Descargas"}, home));
    auto app = std::make_shared<const App>(
        stores, std::make_shared<const HttpClient>(ProxySettings{}), std::make_shared<NullEvents>(),
        recording_dialogs(std::make_shared<AnswerWith>(granted), services.files));
    auto dispatcher = make_dispatcher(app, build_plugin_registry(services));
    auto write = [&](const fs::path& path) {
        return test::call_and_wait(*dispatcher, "plugin:fs|write_file",
                                   {{"path", path.string()}, {"data", "YTti"}});
    };
    const std::string hidden =
        "is hidden in the home folder; it is written only when chosen in a save dialog";

    for (const fs::path& refused : {home / ".bashrc", home / ".config" / "autostart" / "x.desktop",
                                    home / "Descargas" / ".." / ".profile"}) {
        auto outcome = write(refused);
        ASSERT_FALSE(outcome.has_value()) << refused;
        EXPECT_TRUE(outcome.error().ends_with(hidden)) << outcome.error();
    }
    EXPECT_FALSE(fs::exists(home / ".config" / "autostart" / "x.desktop"));
    EXPECT_FALSE(fs::exists(home / ".profile"));
    std::ifstream bashrc(home / ".bashrc");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(bashrc)), {}), "# mine\n");
    // Nor are hidden files read (a key, a shell's history), whatever the spelling.
    auto read = [&](const fs::path& path) {
        return test::call_and_wait(*dispatcher, "plugin:fs|read_file", {{"path", path.string()}});
    };
    for (const fs::path& refused : {home / ".ssh" / "id_rsa", home / ".bashrc",
                                    home / "Descargas" / ".." / ".ssh" / "id_rsa"}) {
        auto outcome = read(refused);
        ASSERT_FALSE(outcome.has_value()) << refused;
        EXPECT_TRUE(outcome.error().ends_with(
            "is hidden in the home folder; it is read only when chosen in a dialog"))
            << outcome.error();
    }
    // Plain paths are written and read as before.
    EXPECT_TRUE(write(home / "Descargas" / "lista.csv").has_value());
    EXPECT_EQ(*read(home / "Descargas" / "lista.csv"), "\"YTti\"");

    // The user chose the hidden path in a save dialog this run.
    EXPECT_FALSE(write(granted).has_value());
    auto chosen =
        test::call_and_wait(*dispatcher, "plugin:dialog|save", {{"options", json::object()}});
    EXPECT_EQ(*chosen, json(granted.string()).dump());
    EXPECT_TRUE(write(granted).has_value());
    EXPECT_EQ(*read(granted), "\"YTti\"");

    // A NUL would cut the path the system sees; it is refused, not cut.
    auto with_nul = write(home / std::string("lista.csv\0.bashrc", 17));
    ASSERT_FALSE(with_nul.has_value());
    EXPECT_TRUE(with_nul.error().ends_with("path holds a NUL character")) << with_nul.error();
    EXPECT_FALSE(fs::exists(home / "lista.csv"));
    fs::remove_all(root);
}
