/*
 * Tests the updater in two layers. The first calls its parts directly: minisign verification,
 * endpoint expansion, the choice of test channel and version ordering. The second runs quor-invoke
 * as a child process against a loopback server that plays the update channel, then inspects the
 * exit status, the last output line, the installed file and the event file. Both layers draw on a
 * package signed afresh by the minisign tool, which must therefore be on the PATH.
 */
#include "plugins/updater.hpp"
#include "plugins/updater_config.hpp"
#include "plugins/base64.hpp"
#include "plugins/minisign.hpp"
#include "support/loopback_http_server.hpp"
#include "support/run_invoke.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <mutex>

namespace {

// The update channel: fixed answers by path on the shared loopback server.
class ChannelServer {
public:
    void route(const std::string& path, int status, std::string body,
               std::string content_type = "application/json") {
        // The server's handler takes the same lock, so a route can be replaced while requests are
        // being answered.
        std::lock_guard lock(mutex_);
        auto response = quor::test::CannedResponse::text(status, std::move(body));
        response.headers = {{"Content-Type", content_type}};
        // Assignment replaces an earlier answer for the path, which lets one test change what the
        // channel says between two runs.
        routes_[path] = std::move(response);
    }
    std::string url(const std::string& path) const { return server_.url(path); }
    // Request targets in the order they came.
    std::vector<std::string> requests() const {
        std::vector<std::string> targets;
        for (const auto& request : server_.requests()) targets.push_back(request.target);
        return targets;
    }

private:
    std::mutex mutex_;
    std::map<std::string, quor::test::CannedResponse> routes_;
    // Declared after the mutex and the map because its handler uses them: they are built before
    // the server and destroyed after it.
    quor::test::LoopbackHttpServer server_{[this](const quor::test::RecordedRequest& request) {
        std::lock_guard lock(mutex_);
        auto it = routes_.find(request.path());
        // A path without a route answers 404, which the "/missing" case below depends on.
        return it == routes_.end() ? quor::test::CannedResponse::text(404, "") : it->second;
    }};
};

}  // namespace

extern char** environ;

using namespace quor;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void write_text(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Looks the program up on the PATH and waits for it. Gives its exit status, or -1 if it could not
// be started or was ended by a signal. Standard error is left open, so the tool's complaints show
// in the test log.
int run_program(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A key pair made with the minisign tool, and a package signed in both forms.
struct SignedPackage {
    // Initialised before the constructor body runs, which writes every file into it.
    fs::path dir = test::make_temp_dir();
    std::string package = "#!/bin/sh\necho 'Quor 2.0.77'\n";
    std::string pubkey;     // Base64 of the public-key file, as the build takes it
    std::string signature;  // Base64 of the prehashed .minisig, as the channel sends it
    std::string legacy;     // Base64 of the legacy .minisig
    std::string other_pubkey;

    // Failures are reported with EXPECT because the ASSERT macros return from the function, which
    // a constructor does not allow. A failed step thus lets the rest run, and later checks may
    // fail as a consequence.
    SignedPackage() {
        write_text(dir / "pkg", package);
        // -W makes a key without a password, so neither this step nor the signing below waits for
        // input.
        EXPECT_EQ(run_program({"minisign", "-G", "-W", "-p", (dir / "key.pub").string(), "-s",
                               (dir / "key.sec").string()}),
                  0);
        EXPECT_EQ(run_program({"minisign", "-G", "-W", "-p", (dir / "other.pub").string(), "-s",
                               (dir / "other.sec").string()}),
                  0);
        // Without -x the signature goes to the package's name plus ".minisig", here pkg.minisig,
        // which is read back below.
        EXPECT_EQ(run_program({"minisign", "-S", "-s", (dir / "key.sec").string(), "-m",
                               (dir / "pkg").string(), "-t", "Quor 2.0.77"}),
                  0);
        // -l asks for the legacy form, and -x gives it a file of its own so that it does not
        // overwrite the prehashed signature.
        EXPECT_EQ(run_program({"minisign", "-S", "-l", "-s", (dir / "key.sec").string(), "-m",
                               (dir / "pkg").string(), "-x", (dir / "pkg.legacy").string(), "-t",
                               "Quor 2.0.77"}),
                  0);
        pubkey = base64_encode(read_text(dir / "key.pub"));
        other_pubkey = base64_encode(read_text(dir / "other.pub"));
        signature = base64_encode(read_text(dir / "pkg.minisig"));
        legacy = base64_encode(read_text(dir / "pkg.legacy"));
    }
    ~SignedPackage() { fs::remove_all(dir); }

    // Swaps the trusted comment and leaves both signature lines as they were. The package's own
    // signature still fits, so only the second signature, which covers the comment, can expose the
    // change.
    std::string with_trusted_comment(const std::string& comment) const {
        std::string text = read_text(dir / "pkg.minisig");
        // 18 is the length of the searched text, newline and final space included, so start lands
        // on the first character of the comment.
        auto start = text.find("\ntrusted comment: ") + 18;
        text.replace(start, text.find('\n', start) - start, comment);
        return base64_encode(text);
    }
};

}  // namespace

TEST(Minisign, AcceptsOnlyTheSignedBytesAndCommentUnderTheConfiguredKey) {
    SignedPackage signed_package;
    auto key = parse_minisign_public_key(signed_package.pubkey);
    ASSERT_TRUE(key.has_value()) << key.error();
    // Base64 turns three bytes into four characters, so 152 characters stand for a key file of 112
    // to 114 bytes.
    EXPECT_EQ(signed_package.pubkey.size(), 152u);  // the form the build setting takes
    auto other = parse_minisign_public_key(signed_package.other_pubkey);
    ASSERT_TRUE(other.has_value());

    std::string changed = signed_package.package;
    // The third byte from the end is the last 7 of 2.0.77, before the quote and the newline.
    // Flipping its lowest bit makes it a 6, so the script stays well formed and keeps its length.
    changed[changed.size() - 3] ^= 1;
    struct Case {
        const char* name;
        std::string message;
        std::string signature;
        const MinisignPublicKey* key;
        std::string error;  // empty: verifies
    } cases[] = {
        {"prehashed", signed_package.package, signed_package.signature, &*key, ""},
        {"legacy", signed_package.package, signed_package.legacy, &*key, ""},
        {"file text instead of Base64", signed_package.package,
         read_text(signed_package.dir / "pkg.minisig"), &*key, ""},
        {"one bit changed", changed, signed_package.signature, &*key,
         "the update's signature does not match its content"},
        {"legacy, one bit changed", changed, signed_package.legacy, &*key,
         "the update's signature does not match its content"},
        {"trusted comment changed", signed_package.package,
         signed_package.with_trusted_comment("Quor 9.9.9"), &*key,
         "the update's trusted comment was changed"},
        {"another key", signed_package.package, signed_package.signature, &*other,
         "the update was signed with another key"},
        {"not a signature", signed_package.package, "bm90IGEgc2lnbmF0dXJl", &*key,
         "the update signature is not a minisign signature"},
    };
    // An empty expected error means the case must verify. The ASSERT on the result comes first
    // because reading the value or the error of the wrong kind of result is not allowed.
    for (const auto& c : cases) {
        auto verified = verify_minisign(c.message, c.signature, *c.key);
        if (c.error.empty()) {
            ASSERT_TRUE(verified.has_value()) << c.name << ": " << verified.error();
            EXPECT_EQ(verified->trusted_comment, "Quor 2.0.77") << c.name;
        } else {
            ASSERT_FALSE(verified.has_value()) << c.name;
            EXPECT_EQ(verified.error(), c.error) << c.name;
        }
    }
}

TEST(Updater, FillsTheEndpointPlaceholdersPlainAndPercentEncoded) {
    EXPECT_EQ(expand_update_endpoint("https://u.example/update/quor/zelv-desktop-new/"
                                     "{{target}}-{{arch}}/{{current_version}}",
                                     "linux", "x86_64", "2.0.76"),
              "https://u.example/update/quor/zelv-desktop-new/linux-x86_64/2.0.76");
    // The same placeholders with their braces escaped, in upper-case and lower-case hex and in the
    // query as well as the path.
    EXPECT_EQ(
        expand_update_endpoint(
            "https://u.example/%7B%7Btarget%7D%7D/%7b%7barch%7d%7d?v=%7B%7Bcurrent_version%7D%7D",
            "linux", "x86_64", "2.0.76"),
        "https://u.example/linux/x86_64?v=2.0.76");
}

TEST(Updater, TakesATestChannelFromTheEnvironmentOnlyUnderAutomation) {
    // The two settings are replaced independently: with only the endpoint in the environment, the
    // built-in key stays in force.
    const UpdaterConfig built_in{"https://updates.example/{{current_version}}", "built-in-key"};
    const std::map<std::string, std::string> both = {
        {"QUOR_TEST_UPDATE_ENDPOINT", "http://127.0.0.1:9/update"},
        {"QUOR_TEST_UPDATE_PUBKEY", "test-key"}};
    struct Case {
        const char* name;
        bool automation;
        std::map<std::string, std::string> env;
        UpdaterConfig expected;
    };
    const Case cases[] = {
        {"automation with both", true, both, {"http://127.0.0.1:9/update", "test-key"}},
        {"a user's run ignores both", false, both, built_in},
        {"automation with none", true, {}, built_in},
        {"automation with the channel only", true,
         {{"QUOR_TEST_UPDATE_ENDPOINT", "http://127.0.0.1:9/update"}},
         {"http://127.0.0.1:9/update", "built-in-key"}},
        {"empty values change nothing", true,
         {{"QUOR_TEST_UPDATE_ENDPOINT", ""}, {"QUOR_TEST_UPDATE_PUBKEY", ""}}, built_in},
    };
    for (const auto& c : cases) {
        // Reads the case's map instead of the process environment, and tells an unset name (no
        // value) from an empty one, since a case covers each.
        auto env = [&c](std::string_view name) -> std::optional<std::string> {
            auto it = c.env.find(std::string(name));
            if (it == c.env.end()) return std::nullopt;
            return it->second;
        };
        auto config = with_test_update_channel(built_in, c.automation, env);
        EXPECT_EQ(config.endpoint, c.expected.endpoint) << c.name;
        EXPECT_EQ(config.pubkey, c.expected.pubkey) << c.name;
    }
}

// The rows pin numeric comparison (2.0.100 is above 2.0.99, though text order says otherwise), a
// pre-release below its release, build metadata ignored and a leading v accepted. A version with a
// missing or non-numeric part has no order at all.
TEST(Updater, OrdersVersionsAsSemanticVersions) {
    struct Case {
        const char* a;
        const char* b;
        std::optional<int> order;
    } cases[] = {
        {"2.0.77", "2.0.76", 1}, {"2.0.76", "2.0.76", 0},         {"2.0.100", "2.0.99", 1},
        {"v2.1.0", "2.0.76", 1}, {"2.0.77-beta.1", "2.0.77", -1}, {"2.0.76+build.5", "2.0.76", 0},
        {"1.9.0", "2.0.76", -1}, {"2.0", "2.0.76", std::nullopt}, {"2.0.x", "2.0.76", std::nullopt},
    };
    for (const auto& c : cases) {
        auto order = compare_versions(c.a, c.b);
        // Only the sign of the answer counts, so any negative becomes -1 and any positive 1 before
        // the comparison.
        if (order) *order = *order < 0 ? -1 : *order > 0 ? 1 : 0;
        EXPECT_EQ(order, c.order) << c.a << " vs " << c.b;
    }
}

// Gives each test its own signed package, channel and program to replace. SetUp puts the old
// program in place and serves the package; a test then calls offer to announce an update and
// invoke to run a command against it. The package is declared first because the paths below are
// built from its directory, which is removed when the package is destroyed.
class UpdaterEndToEnd : public ::testing::Test {
  protected:
    SignedPackage signed_package;
    ChannelServer server;
    fs::path executable = signed_package.dir / "quor";
    fs::path events = signed_package.dir / "events.jsonl";
    // What the endpoint template in invoke expands to. It holds the version that quor-invoke
    // reports as its own, so the two must change together, or the channel answers 404.
    const std::string channel_path = "/update/quor/zelv-desktop-new/linux-x86_64/2.0.76";

    void SetUp() override {
        write_text(executable, "old program");
        ::chmod(executable.c_str(), 0755);
        server.route("/pkg", 200, signed_package.package, "application/octet-stream");
    }

    // Announces version 2.0.77 for linux-x86_64 at the given package path, replacing any earlier
    // offer. Path and signature are chosen separately so that a test can pair ones that do not
    // belong together.
    void offer(const std::string& package_path, const std::string& signature) {
        json description = {
            {"version", "2.0.77"},
            {"notes", "Mejoras"},
            {"pub_date", "2026-12-01T10:00:00Z"},
            {"platforms",
             {{"linux-x86_64", {{"url", server.url(package_path)}, {"signature", signature}}}}}};
        server.route(channel_path, 200, description.dump());
    }

    // Each call starts a new process, so a check and a later install share nothing but the channel
    // and the files on disk.
    test::InvokeResult invoke(const std::string& command) {
        return test::run_invoke(
            command, "{}",
            {"--update-channel",
             server.url("/update/quor/zelv-desktop-new/{{target}}-{{arch}}/{{current_version}}"),
             "--update-key", signed_package.pubkey, "--install-to", executable.string(), "--events",
             events.string()});
    }
};

TEST_F(UpdaterEndToEnd, InstallsASignedPackageFromTheChannel) {
    offer("/pkg", signed_package.signature);
    auto checked = invoke("plugin:updater|check");
    ASSERT_EQ(checked.exit_status, 0) << checked.out << checked.err;
    EXPECT_EQ(
        json::parse(checked.last_line()),
        json::parse(
            R"({"body":"Mejoras","currentVersion":"2.0.76","date":"2026-12-01T10:00:00Z","version":"2.0.77"})"));
    EXPECT_EQ(server.requests().front(), channel_path);

    auto installed = invoke("plugin:updater|download_and_install");
    ASSERT_EQ(installed.exit_status, 0) << installed.out << installed.err;
    EXPECT_EQ(read_text(executable), signed_package.package);
    struct stat info {};
    ASSERT_EQ(::stat(executable.c_str(), &info), 0);
    // The mask drops the file-type bits. SetUp gave the old program mode 0755, and its replacement
    // must be executable too.
    EXPECT_EQ(info.st_mode & 0777, 0755u);

    // The file holds one JSON object per line.
    std::istringstream lines(read_text(events));
    std::vector<std::string> kinds;
    for (std::string line; std::getline(lines, line);) {
        json event = json::parse(line);
        EXPECT_EQ(event["event"], "updater-download-progress");
        kinds.push_back(event["payload"]["event"]);
    }
    // The number of Progress events is left open, so only the first two and the last are pinned:
    // at the least Started, Progress, Finished.
    ASSERT_GE(kinds.size(), 3u);
    EXPECT_EQ(kinds.front(), "Started");
    EXPECT_EQ(kinds[1], "Progress");
    EXPECT_EQ(kinds.back(), "Finished");
}

TEST_F(UpdaterEndToEnd, RefusesChangedBytesOrCommentAndLeavesTheProgramAlone) {
    std::string changed = signed_package.package;
    // Overwrites the final newline, so the length stays the same and only a check of the content
    // can tell the difference.
    changed.back() = '!';
    server.route("/pkg-changed", 200, changed, "application/octet-stream");
    struct Case {
        const char* path;
        std::string signature;
        const char* error;
    } cases[] = {
        {"/pkg-changed", signed_package.signature,
         "the update's signature does not match its content"},
        {"/pkg", signed_package.with_trusted_comment("Quor 2.0.77 (re-signed)"),
         "the update's trusted comment was changed"},
        {"/pkg", signed_package.other_pubkey, "the update signature is not a minisign signature"},
        {"/missing", signed_package.signature, "HTTP 404"},
    };
    // The cases share one executable that is never written back between them, so each also relies
    // on the earlier ones having left it alone.
    for (const auto& c : cases) {
        offer(c.path, c.signature);
        auto refused = invoke("plugin:updater|download_and_install");
        EXPECT_EQ(refused.exit_status, 2) << c.path;
        EXPECT_NE(refused.last_line().find(c.error), std::string::npos) << refused.last_line();
        EXPECT_EQ(read_text(executable), "old program") << c.path;
        // The program being replaced lives in this directory, so a refused install must not leave
        // a file whose name starts with .quor beside it.
        for (const auto& entry : fs::directory_iterator(signed_package.dir))
            EXPECT_FALSE(entry.path().filename().string().starts_with(".quor"))
                << "left behind: " << entry.path();
    }
}

TEST_F(UpdaterEndToEnd, AnswersNullWhenTheChannelHasNothingNewer) {
    server.route(channel_path, 204, "");
    auto none = invoke("plugin:updater|check");
    EXPECT_EQ(none.exit_status, 0);
    EXPECT_EQ(none.last_line(), "null");

    // A description with url and signature at the top level instead of under platforms. Its
    // version equals the running one, so it counts as nothing newer.
    json same = {{"version", "2.0.76"},
                 {"url", server.url("/pkg")},
                 {"signature", signed_package.signature}};
    server.route(channel_path, 200, same.dump());
    EXPECT_EQ(invoke("plugin:updater|check").last_line(), "null");

    // A failing channel must not pass for "no update": exit status 2 and the HTTP status in the
    // message, where the answers above gave null.
    server.route(channel_path, 500, R"({"message":"caído"})");
    auto failed = invoke("plugin:updater|check");
    EXPECT_EQ(failed.exit_status, 2);
    EXPECT_NE(failed.last_line().find("HTTP 500"), std::string::npos) << failed.last_line();
}
