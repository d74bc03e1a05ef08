/*
 * Checks what the shell open command hands to the desktop's default program and what it refuses. A
 * temporary desktop, described by XDG directories, registers a script that appends its argument to
 * a file, and the tests watch that file to learn what was opened. Two tests run the command
 * through run_invoke with the desktop's variables. The third dispatches inside the test process,
 * because there a write and a later open must share state, and so it changes the process
 * environment for its duration.
 */
#include "app/application.hpp"
#include "support/call_and_wait.hpp"
#include "support/run_invoke.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

using namespace quor;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// A desktop with one stand-in program registered for web links, mail, phone
// numbers and PDF files; it writes what it was asked to open into a file.
struct StandInDesktop {
    // Must stay declared before the next member, whose initializer reads it.
    fs::path root = test::make_temp_dir();
    fs::path opened = root / "opened.txt";
    std::map<std::string, std::string> env;

    StandInDesktop() {
        fs::create_directories(root / "data" / "applications");
        fs::create_directories(root / "config");
        fs::create_directories(root / "home");
        fs::path recorder = root / "recorder.sh";
        // The temporary stream is closed at the end of the statement, so the script is complete
        // before chmod and before anything runs it; Linux refuses to execute a file still open for
        // writing. The script appends, so several launches leave one line each.
        std::ofstream(recorder) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string()
                                << "'\n";
        ::chmod(recorder.c_str(), 0755);
        std::ofstream(root / "data" / "applications" / "recorder.desktop")
            << "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" << recorder.string()
            << " %u\nMimeType=x-scheme-handler/https;x-scheme-handler/http;x-scheme-handler/mailto;"
               "x-scheme-handler/tel;application/pdf;\n";
        std::ofstream(root / "config" / "mimeapps.list")
            << "[Default "
               "Applications]\nx-scheme-handler/https=recorder.desktop\nx-scheme-handler/"
               "http=recorder.desktop\n"
               "x-scheme-handler/mailto=recorder.desktop\nx-scheme-handler/tel=recorder.desktop\n"
               "application/pdf=recorder.desktop\n";
        // The home folder also serves as TMPDIR, so what a run writes to either place goes away
        // with the root.
        env = {{"XDG_DATA_HOME", (root / "data").string()},
               {"XDG_CONFIG_HOME", (root / "config").string()},
               {"XDG_DATA_DIRS", "/usr/share"},
               {"HOME", (root / "home").string()},
               {"TMPDIR", (root / "home").string()}};
    }
    ~StandInDesktop() { fs::remove_all(root); }

    // The program is started in the background, so the file is polled up to 100 times, 50 ms
    // apart, for about five seconds. Counting newlines keeps a half-written line from passing, and
    // a file that does not exist yet counts as zero lines. The result is the whole text, or empty
    // when time runs out.
    std::string wait_for_opened(size_t lines) const {
        for (int i = 0; i < 100; ++i) {
            std::ifstream in(opened);
            std::stringstream text;
            text << in.rdbuf();
            std::string s = text.str();
            if (std::count(s.begin(), s.end(), '\n') >= static_cast<long>(lines)) return s;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return "";
    }
};

// Sets variables for one test and puts back what was there.
class ScopedEnvironment {
  public:
    explicit ScopedEnvironment(const std::map<std::string, std::string>& values) {
        for (const auto& [name, value] : values) {
            const char* before = std::getenv(name.c_str());
            // The old value is copied before setenv, which may invalidate the pointer from getenv.
            // An empty optional means the variable was unset, which differs from set but empty,
            // and the destructor then unsets it.
            saved_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
            ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
    ~ScopedEnvironment() {
        for (const auto& [name, before] : saved_) {
            if (before)
                ::setenv(name.c_str(), before->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    // A copy would restore the same variables a second time, possibly over later changes.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace

TEST(ShellPlugin, OpensWebMailAndPhoneLinksWithTheDefaultProgram) {
    StandInDesktop desktop;
    for (const char* url :
         {"https://quor.com.ar/ayuda?q=a b", "mailto:ventas@quor.com.ar", "tel:+5491100000000"}) {
        auto opened =
            test::run_invoke("plugin:shell|open", json{{"path", url}}.dump(), {}, desktop.env);
        EXPECT_EQ(opened.exit_status, 0) << url << ": " << opened.out << opened.err;
    }
    std::string opened = desktop.wait_for_opened(3);
    // Only the part before the blank is compared, so the test does not depend on how the blank
    // reaches the program.
    EXPECT_NE(opened.find("https://quor.com.ar/ayuda?q=a"), std::string::npos) << opened;
    EXPECT_NE(opened.find("mailto:ventas@quor.com.ar"), std::string::npos) << opened;
    EXPECT_NE(opened.find("tel:+5491100000000"), std::string::npos) << opened;
}

TEST(ShellPlugin, RefusesOtherSchemesFilesItDidNotSaveAndNamedPrograms) {
    StandInDesktop desktop;
    fs::path foreign = desktop.root / "home" / "ajeno.pdf";
    std::ofstream(foreign) << "%PDF-1.4\n";
    // The foreign PDF exists and its type has a registered program, so neither a missing file nor
    // a missing handler explains its refusal. The last entry has an accepted address and is
    // refused for naming a program.
    const json refused[] = {
        {{"path", "javascript:alert(1)"}}, {{"path", "file:///etc/passwd"}},
        {{"path", foreign.string()}},      {{"path", "file://" + foreign.string()}},
        {{"path", "smb://server/share"}},  {{"path", "https://quor.com.ar"}, {"with", "firefox"}},
    };
    for (const auto& args : refused) {
        auto outcome = test::run_invoke("plugin:shell|open", args.dump(), {}, desktop.env);
        EXPECT_EQ(outcome.exit_status, 2) << args.dump();
    }
    // A program started by mistake would run after the command returned, so it gets time to leave
    // its trace before the file's absence is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(desktop.opened));
}

TEST(ShellPlugin, OpensAFileTheProgramSavedInTheSameRun) {
    // In this process, so the grant of the write is still there when the file
    // is opened. The environment goes back as it was before the stand-in
    // desktop is removed: tests after this one in the same process must not
    // find TMPDIR or HOME pointing at a deleted folder.
    StandInDesktop desktop;
    // Locals are destroyed in reverse order, so this must stay declared after the desktop.
    ScopedEnvironment environment(desktop.env);
    auto stores = std::make_shared<StoreRegistry>(desktop.root / "data");
    PluginServices services = default_plugin_services(stores);
    // Has to be replaced before the registry is built from these services.
    services.files = std::make_shared<FileGrants>(FsScope({desktop.root / "home"}));
    auto app = std::make_shared<const App>(
        stores, std::make_shared<const HttpClient>(ProxySettings{}), nullptr, nullptr);
    auto dispatcher = make_dispatcher(app, build_plugin_registry(services));
    auto call = [&](const std::string& name, json args) {
        return test::call_and_wait(*dispatcher, name, std::move(args));
    };

    fs::path saved = desktop.root / "home" / "reporte de ventas.pdf";
    // Lies in the same permitted folder as the saved file, but the test writes it directly; only
    // the missing write through the plugin sets it apart.
    fs::path other = desktop.root / "home" / "otro.pdf";
    std::ofstream(other) << "%PDF-1.4\n";
    ASSERT_TRUE(call("plugin:fs|write_file", {{"path", saved.string()}, {"data", "JVBERi0xLjQK"}})
                    .has_value());
    auto opened = call("plugin:shell|open", {{"path", saved.string()}});
    ASSERT_TRUE(opened.has_value()) << opened.error();
    EXPECT_FALSE(call("plugin:shell|open", {{"path", other.string()}}).has_value());
    // GIO hands a local file to the program as its path.
    EXPECT_EQ(desktop.wait_for_opened(1), saved.string() + "\n");
}
