/*
 * Drives the dialog commands through a dispatcher with a scripted user instead of native dialogs.
 * Checks cover both directions: the request a command builds from its JSON arguments and the JSON
 * text it answers. The user's picks pass through recording_dialogs, which shares one FileGrants
 * with the plugin services, so a file chosen in a save dialog becomes writable. A test sets the
 * scripted answer first, then calls the command, then reads the last request from the same
 * ScriptedUser.
 */
#include "app/application.hpp"
#include "support/call_and_wait.hpp"
#include "support/run_invoke.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <future>

using namespace quor;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Answers every dialog as a user would and remembers what it was asked.
class ScriptedUser final : public DialogService {
  public:
    // An empty optional stands for a cancelled dialog, here and in open_answer.
    std::optional<fs::path> save_answer;
    std::optional<std::vector<fs::path>> open_answer;
    bool accept = true;
    SaveDialogRequest last_save;
    OpenDialogRequest last_open;
    MessageDialogRequest last_message;

    std::optional<fs::path> save_file(const SaveDialogRequest& request) override {
        last_save = request;
        return save_answer;
    }
    std::optional<std::vector<fs::path>> open_files(const OpenDialogRequest& request) override {
        last_open = request;
        return open_answer;
    }
    bool show_message(const MessageDialogRequest& request) override {
        last_message = request;
        return accept;
    }
};

// Gives each test its own directory tree, scripted user and dispatcher, so grants made in one test
// cannot reach another.
struct Dialogs {
    fs::path root = test::make_temp_dir();
    std::shared_ptr<ScriptedUser> user = std::make_shared<ScriptedUser>();
    std::shared_ptr<const Dispatcher> dispatcher;

    Dialogs() {
        fs::create_directories(root / "home");
        fs::create_directories(root / "usb");
        auto stores = std::make_shared<StoreRegistry>(root / "data");
        PluginServices services = default_plugin_services(stores);
        // Has to be replaced before the app and the registry are built, as both take this same
        // object: the dialogs add grants to it and the file commands consult it. The scope covers
        // `home` only, which leaves `usb` reachable through a grant alone.
        services.files = std::make_shared<FileGrants>(FsScope({root / "home"}));
        auto app =
            std::make_shared<const App>(stores, std::make_shared<const HttpClient>(ProxySettings{}),
                                        nullptr, recording_dialogs(user, services.files));
        dispatcher = make_dispatcher(app, build_plugin_registry(services));
    }
    ~Dialogs() { fs::remove_all(root); }

    BridgeOutcome call(const std::string& name, json args) {
        return test::call_and_wait(*dispatcher, name, std::move(args));
    }
};

}  // namespace

TEST(DialogPlugin, SaveOffersOneFilterAndTheDefaultNameAndGrantsTheChosenFile) {
    Dialogs d;
    fs::path chosen = d.root / "usb" / "precios.csv";
    d.user->save_answer = chosen;
    // In nlohmann's brace syntax a list whose items are all pairs starting with a string becomes
    // an object, and other lists become arrays. So `{"csv"}` is a one-item array and `filters` an
    // array of two objects.
    auto saved =
        d.call("plugin:dialog|save", {{"options",
                                       {{"title", "Guardar precios"},
                                        {"defaultPath", (d.root / "home" / "precios.csv").string()},
                                        {"filters",
                                         {{{"name", "CSV"}, {"extensions", {"csv"}}},
                                          {{"name", "Todo"}, {"extensions", {"*"}}}}}}}});
    ASSERT_TRUE(saved.has_value()) << saved.error();
    // Outcomes carry JSON text, so the expected path is dumped to get the same quotes and escapes.
    EXPECT_EQ(*saved, json(chosen.string()).dump());
    EXPECT_EQ(d.user->last_save.title, "Guardar precios");
    // Two filters were sent and only the first arrives, with its own extensions.
    EXPECT_EQ(d.user->last_save.filter_name, "CSV");
    EXPECT_EQ(d.user->last_save.extensions, std::vector<std::string>{"csv"});
    // `defaultPath` is split: the last component becomes the suggested name, its parent the
    // starting folder.
    EXPECT_EQ(d.user->last_save.default_name, "precios.csv");
    EXPECT_EQ(d.user->last_save.default_folder, d.root / "home");

    // Outside the scope, yet the user picked it: the page may write it.
    auto written = d.call("plugin:fs|write_file", {{"path", chosen.string()}, {"data", "YTti"}});
    EXPECT_TRUE(written.has_value()) << written.error();
    // The grant covers the chosen file, not its folder: `otro.csv` sits next to it and is still
    // refused.
    auto neighbour = d.call("plugin:fs|write_file",
                            {{"path", (d.root / "usb" / "otro.csv").string()}, {"data", ""}});
    EXPECT_FALSE(neighbour.has_value());

    // Cancelling is a successful outcome holding null, not an error.
    d.user->save_answer.reset();
    EXPECT_EQ(*d.call("plugin:dialog|save", json::object()), "null");
}

TEST(DialogPlugin, OpenAnswersOnePathOrAListAndMessagesAnswerTheButton) {
    Dialogs d;
    d.user->open_answer =
        std::vector<fs::path>{d.root / "usb" / "a.xlsx", d.root / "usb" / "b.xlsx"};
    EXPECT_EQ(
        *d.call("plugin:dialog|open", {{"options", {{"multiple", true}}}}),
        json::array({(d.root / "usb" / "a.xlsx").string(), (d.root / "usb" / "b.xlsx").string()})
            .dump());
    EXPECT_TRUE(d.user->last_open.multiple);
    // Same two picked files, but without `multiple` the answer is a plain string with the first
    // one.
    EXPECT_EQ(*d.call("plugin:dialog|open", json::object()),
              json((d.root / "usb" / "a.xlsx").string()).dump());
    d.user->open_answer.reset();
    EXPECT_EQ(*d.call("plugin:dialog|open", {{"options", {{"directory", true}}}}), "null");
    EXPECT_TRUE(d.user->last_open.directory);

    // `message` answers null even though the user accepts, since it has a single button and
    // nothing to report. `ask` and `confirm` return the user's choice and differ in the buttons
    // they request.
    struct Case {
        const char* command;
        bool accept;
        const char* answer;
        MessageButtons buttons;
    } cases[] = {
        {"plugin:dialog|message", true, "null", MessageButtons::Ok},
        {"plugin:dialog|ask", true, "true", MessageButtons::YesNo},
        {"plugin:dialog|ask", false, "false", MessageButtons::YesNo},
        {"plugin:dialog|confirm", false, "false", MessageButtons::OkCancel},
    };
    for (const auto& c : cases) {
        d.user->accept = c.accept;
        auto answer =
            d.call(c.command, {{"message", "¿Seguro?"}, {"title", "Quor"}, {"kind", "warning"}});
        ASSERT_TRUE(answer.has_value()) << c.command << answer.error();
        EXPECT_EQ(*answer, c.answer) << c.command;
        EXPECT_EQ(d.user->last_message.buttons, c.buttons) << c.command;
        EXPECT_EQ(d.user->last_message.kind, MessageKind::Warning);
        EXPECT_EQ(d.user->last_message.message, "¿Seguro?");
    }
    // An unknown kind is refused with an error that names the value, rather than falling back to a
    // default.
    auto bad_kind = d.call("plugin:dialog|message", {{"message", "x"}, {"kind", "fatal"}});
    ASSERT_FALSE(bad_kind.has_value());
    EXPECT_NE(bad_kind.error().find("fatal"), std::string::npos);
    EXPECT_EQ(d.call("plugin:dialog|ask", json::object()).error(), "missing field `message`");
}
