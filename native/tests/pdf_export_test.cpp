// generate_pdf: real Chromium through quor-invoke for what a user sees, and
// stand-in browsers in-process for the ways a browser can fail.

#include "export/pdf_export.hpp"
#include "export/browser_finder.hpp"
#include "export/pdf_render.hpp"
#include "support/export_files.hpp"
#include "support/loopback_http_server.hpp"
#include "support/run_invoke.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>

using namespace quor;
using namespace quor::test;
namespace fs = std::filesystem;

namespace {

// Runs a command line and gives its standard output.
std::string output_of(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

std::string html_with(const std::string& text) {
    return "<!DOCTYPE html><html lang=\"es\"><head><meta charset=\"utf-8\"></head><body><h1>" +
           text + "</h1><p>Señor Ñandú, cañón, acción</p></body></html>";
}

struct PdfRun {
    fs::path dir = make_temp_dir();
    fs::path tmp = dir / "tmp";  // TMPDIR of the run: must end empty
    fs::path events = dir / "events.jsonl";

    PdfRun() { fs::create_directory(tmp); }
    ~PdfRun() { fs::remove_all(dir); }

    InvokeResult run(const std::string& html, const std::optional<fs::path>& save_to,
                     std::map<std::string, std::string> env = {}) const {
        std::vector<std::string> options{"--events", events.string()};
        if (save_to) {
            options.push_back("--save-to");
            options.push_back(save_to->string());
        }
        env["TMPDIR"] = tmp.string();
        return run_invoke("generate_pdf", nlohmann::json{{"htmlContent", html}}.dump(), options,
                          env);
    }
    std::string events_seen() const { return event_payloads(events); }
    bool tmp_is_empty() const { return fs::is_empty(tmp); }
};

std::string envelope_with_error(const std::string& message) {
    return R"({"error":{"message":)" + nlohmann::json(message).dump() +
           R"(,"kind":"other"},"result":null})";
}

class RecordedEvents final : public EventSink {
  public:
    void emit(const std::string& event, const std::string& payload) override {
        std::lock_guard lock(mutex_);
        seen += event + "=" + payload + " ";
    }
    std::string seen;

  private:
    std::mutex mutex_;
};

class AnswerWith final : public DialogService {
  public:
    explicit AnswerWith(fs::path path) : path_(std::move(path)) {}
    std::optional<fs::path> save_file(const SaveDialogRequest& request) override {
        asked = request;
        return path_;
    }
    SaveDialogRequest asked;

  private:
    fs::path path_;
};

// A loopback socket that counts what reaches it: accepted connections for TCP,
// datagrams for UDP.
class CountingListener {
  public:
    explicit CountingListener(int type) {
        fd_ = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        if (type == SOCK_STREAM) ::listen(fd_, 8);
        thread_ = std::thread([this, type] {
            while (!stop_) {
                pollfd ready{fd_, POLLIN, 0};
                if (::poll(&ready, 1, 50) <= 0) continue;
                char buffer[2048];
                if (type == SOCK_STREAM) {
                    int client = ::accept(fd_, nullptr, nullptr);
                    if (client >= 0) ::close(client);
                } else {
                    (void)::recv(fd_, buffer, sizeof buffer, 0);
                }
                ++count_;
            }
        });
    }
    ~CountingListener() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    int port() const { return port_; }
    int count() const { return count_; }

  private:
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> count_{0};
    std::thread thread_;
};

}  // namespace

TEST(PdfExport, RendersASpanishDocumentWithChromium) {
    PdfRun run;
    fs::path target = run.dir / "Orden de venta Nº 12";  // no extension is added
    write_file(target, std::string(200000, 'x'));        // replaced whole

    auto result = run.run(html_with("Deuda del Cliente"), target);
    ASSERT_EQ(result.exit_status, 0) << result.err;
    EXPECT_EQ(result.last_line(),
              R"({"error":null,"result":{"data":)" + nlohmann::json(target.string()).dump() + "}}");
    EXPECT_EQ(run.events_seen(), "start done ");
    std::string pdf = read_file(target);
    EXPECT_TRUE(pdf.starts_with("%PDF-"));
    std::string info = output_of("pdfinfo '" + target.string() + "'");
    auto pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info;
    EXPECT_EQ(std::stoi(info.substr(pages + 6)), 1);
    std::string text = output_of("pdftotext '" + target.string() + "' -");
    EXPECT_NE(text.find("Deuda del Cliente"), std::string::npos) << text;
    EXPECT_NE(text.find("Señor Ñandú, cañón, acción"), std::string::npos) << text;
    EXPECT_TRUE(run.tmp_is_empty());  // the export's private directory is gone
}

TEST(PdfExport, ALongTemporaryDirectoryStillMakesThePdf) {
    // The browser's own socket under a folder of a 60-character TMPDIR would
    // pass the 107 bytes a Unix socket path holds: the export works under a
    // short base instead, the session's runtime folder or else /tmp.
    PdfRun run;
    ASSERT_LT(run.dir.string().size(), 30u) << "the test's own TMPDIR is too long for this case";
    fs::path long_tmp = run.dir / "t";
    long_tmp += std::string(60 - long_tmp.string().size(), 'x');
    ASSERT_EQ(long_tmp.string().size(), 60u);
    fs::create_directory(long_tmp);
    fs::path runtime = run.dir / "run";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
    } cases[] = {
        {"under-the-runtime-folder", {{"XDG_RUNTIME_DIR", runtime.string()}}},
        {"with-no-runtime-folder-under-tmp", {{"XDG_RUNTIME_DIR", ""}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(run.events);
        fs::path target = run.dir / (std::string(c.name) + ".pdf");
        c.env["TMPDIR"] = long_tmp.string();
        std::vector<std::string> options{"--events", run.events.string(), "--save-to", target.string()};
        auto result = run_invoke("generate_pdf", nlohmann::json{{"htmlContent", html_with("Larga")}}.dump(),
                                 options, c.env);
        ASSERT_EQ(result.exit_status, 0) << result.err;
        EXPECT_EQ(result.last_line(),
                  R"({"error":null,"result":{"data":)" + nlohmann::json(target.string()).dump() + "}}");
        EXPECT_EQ(run.events_seen(), "start done ");
        EXPECT_NE(output_of("pdftotext '" + target.string() + "' -").find("Larga"), std::string::npos);
        EXPECT_TRUE(fs::is_empty(long_tmp));
        // The session's own files there (dconf's) are not the export's.
        for (const auto& left : fs::directory_iterator(runtime))
            EXPECT_FALSE(left.path().filename().string().starts_with("quor-pdf")) << left.path();
    }
}

TEST(PdfExport, WithNoShortTemporaryFolderItSaysWhatToChange) {
    fs::path dir = make_temp_dir();
    fs::path long_base = dir / std::string(40, 'x');
    fs::create_directory(long_base);
    fs::path target = dir / "out.pdf";
    auto events = std::make_shared<RecordedEvents>();
    App app(std::make_shared<StoreRegistry>(dir), std::make_shared<const HttpClient>(ProxySettings{}),
            events, std::make_shared<AnswerWith>(target));
    PdfExportSettings settings;
    // Too long, or not there: nowhere the browser's paths fit.
    settings.work_dir_bases = {long_base, dir / "missing"};
    settings.browser_search.chrome_variable = "/bin/false";  // never reached

    auto answer = generate_pdf(app, "<p>x</p>", settings);
    EXPECT_EQ(answer.error_message().value_or(""),
              "No se puede generar el PDF: no hay una carpeta temporal de ruta corta para el "
              "navegador (la carpeta temporal es " +
                  long_base.string() +
                  "). Defina TMPDIR con una carpeta existente de hasta 35 caracteres, por ejemplo "
                  "/tmp.");
    EXPECT_EQ(events->seen, "pdf-generation=\"start\" pdf-generation=\"error\" ");
    EXPECT_TRUE(fs::is_empty(long_base));
    EXPECT_FALSE(fs::exists(target));
    fs::remove_all(dir);
}

TEST(PdfExport, ADocumentLoadsNeitherLocalFilesNorRemoteResources) {
    PdfRun run;
    fs::path secret = run.dir / "secreto.txt";
    write_file(secret, "CLAVE-DEL-EQUIPO-4471");
    LoopbackHttpServer remote;
    const std::string html =
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body><h1>Documento propio</h1>"
        "<iframe src=\"file://" +
        secret.string() +
        "\" width=\"400\" height=\"100\"></iframe>"
        "<iframe src=\"" +
        remote.url("/frame") +
        "\"></iframe>"
        "<img src=\"" +
        remote.url("/pixel.png") +
        "\">"
        "<img src=\"data:image/gif;base64,R0lGODlhAQABAAAAACw=\" alt=\"\"></body></html>";
    fs::path target = run.dir / "documento.pdf";

    auto result = run.run(html, target);
    ASSERT_EQ(result.exit_status, 0) << result.err;
    EXPECT_EQ(result.last_line(),
              R"({"error":null,"result":{"data":)" + nlohmann::json(target.string()).dump() + "}}");
    std::string text = output_of("pdftotext '" + target.string() + "' -");
    EXPECT_NE(text.find("Documento propio"), std::string::npos) << text;
    EXPECT_EQ(text.find("CLAVE-DEL-EQUIPO"), std::string::npos) << text;
    EXPECT_EQ(remote.request_count(), 0u);
}

TEST(PdfExport, ADocumentOpensNoSocketPeerOrPreconnect) {
    PdfRun run;
    CountingListener socket_server(SOCK_STREAM);
    CountingListener stun_server(SOCK_DGRAM);
    CountingListener preconnected(SOCK_STREAM);
    auto port = [](const CountingListener& listener) { return std::to_string(listener.port()); };
    // The load waits for a script that gives the socket and the peer time to
    // reach out, so that a browser with network would have done so before printing.
    const std::string html =
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
        "<link rel=\"preconnect\" href=\"http://127.0.0.1:" + port(preconnected) + "\">"
        "<script>"
        "new WebSocket('ws://127.0.0.1:" + port(socket_server) + "/ws');"
        "const peer = new RTCPeerConnection({iceServers: [{urls: 'stun:127.0.0.1:" +
        port(stun_server) + "'}]});"
        "peer.createDataChannel('d');"
        "peer.createOffer().then((offer) => peer.setLocalDescription(offer));"
        "const until = Date.now() + 300; while (Date.now() < until) {}"
        "</script></head><body><h1>Documento sin red</h1>"
        "<script>const later = Date.now() + 700; while (Date.now() < later) {}</script>"
        "</body></html>";
    fs::path target = run.dir / "sin-red.pdf";

    auto result = run.run(html, target);
    ASSERT_EQ(result.exit_status, 0) << result.err;
    EXPECT_NE(output_of("pdftotext '" + target.string() + "' -").find("Documento sin red"),
              std::string::npos);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(socket_server.count(), 0);
    EXPECT_EQ(stun_server.count(), 0);
    EXPECT_EQ(preconnected.count(), 0);
}

TEST(PdfExport, TwoExportsAtOnceEachPrintTheirOwnDocument) {
    PdfRun run;
    auto export_one = [&](const std::string& title) {
        return std::async(std::launch::async, [&run, title] {
            fs::path target = run.dir / (title + ".pdf");
            auto result = run.run(html_with(title), target);
            return std::make_pair(result, output_of("pdftotext '" + target.string() + "' -"));
        });
    };
    auto first = export_one("Primera transferencia");
    auto second = export_one("Segunda orden de compra");
    auto [first_result, first_text] = first.get();
    auto [second_result, second_text] = second.get();
    EXPECT_NE(first_text.find("Primera transferencia"), std::string::npos)
        << first_result.last_line();
    EXPECT_EQ(first_text.find("Segunda"), std::string::npos);
    EXPECT_NE(second_text.find("Segunda orden de compra"), std::string::npos)
        << second_result.last_line();
    EXPECT_EQ(second_text.find("Primera"), std::string::npos);
    EXPECT_TRUE(run.tmp_is_empty());
}

TEST(PdfExport, FailuresAnswerAnErrorAndLeaveNothingBehind) {
    PdfRun run;
    // A stand-in on PATH that would leave a mark if it were ever started.
    fs::path bin = run.dir / "bin";
    fs::create_directory(bin);
    fs::path started = run.dir / "started";
    write_file(bin / "chromium", "#!/bin/sh\ntouch '" + started.string() + "'\n", 0755);

    // Cancelled dialog: nothing written, no browser started.
    auto cancelled = run.run("<p>x</p>", std::nullopt, {{"PATH", bin.string()}});
    EXPECT_EQ(cancelled.last_line(), envelope_with_error("No se seleccionó un archivo"));
    EXPECT_EQ(run.events_seen(), "start error ");
    EXPECT_FALSE(fs::exists(started));
    EXPECT_TRUE(run.tmp_is_empty());

    // No browser: CHROME that is not an absolute path is not used, and PATH has none.
    fs::remove(run.events);
    fs::path empty = run.dir / "empty";
    fs::create_directory(empty);
    fs::path target = run.dir / "out.pdf";
    auto missing = run.run("<p>x</p>", target, {{"PATH", empty.string()}, {"CHROME", "chromium"}});
    EXPECT_EQ(missing.last_line(),
              envelope_with_error(
                  "Chrome browser error: no Chrome, Chromium or Edge found (CHROME, PATH)"));
    EXPECT_EQ(run.events_seen(), "start error ");
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(run.tmp_is_empty());

    // A target that cannot be written, with the real browser.
    fs::remove(run.events);
    write_file(run.dir / "a-file", "");
    auto unwritable = run.run("<p>x</p>", run.dir / "a-file" / "out.pdf");
    auto envelope = nlohmann::json::parse(unwritable.last_line());
    EXPECT_TRUE(envelope["result"].is_null());
    std::string message = envelope["error"]["message"].get<std::string>();
    EXPECT_TRUE(message.starts_with("IO error: ")) << message;
    EXPECT_NE(message.find("Not a directory"), std::string::npos) << message;
    EXPECT_EQ(run.events_seen(), "start error ");
    EXPECT_TRUE(run.tmp_is_empty());
}

TEST(PdfExport, ABrowserThatHangsOrDiesIsEndedAndReaped) {
    fs::path dir = make_temp_dir();
    struct Case {
        std::string name;
        std::string script;
        int idle_timeout_ms;  // generous where the stand-in's own pace must not matter
        std::string message;
    };
    const std::vector<Case> cases = {
        {"hangs", "exec sleep 60\n", 1500,
         "Chrome browser error: Target.createTarget: the browser sent nothing for 1500 ms"},
        {"dies", "exit 3\n", 20000,
         "Chrome browser error: Target.createTarget: the browser closed the connection"},
        // Gone before the first command is even written: EPIPE, never SIGPIPE.
        {"dies at once", "exec 3<&- 4>&-; exit 3\n", 20000,
         "Chrome browser error: Target.createTarget: the browser closed the connection"},
        {"talks nonsense", "printf 'not json\\0' >&4; exec sleep 60\n", 20000,
         "Chrome browser error: Target.createTarget: the browser sent a message that is not JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path pid_file = dir / (c.name + ".pid");
        fs::path browser = dir / (c.name + ".sh");
        write_file(browser, "#!/bin/sh\necho $$ > '" + pid_file.string() + "'\n" + c.script, 0755);
        fs::path target = dir / (c.name + ".pdf");
        auto events = std::make_shared<RecordedEvents>();
        auto dialogs = std::make_shared<AnswerWith>(target);
        App app(std::make_shared<StoreRegistry>(dir),
                std::make_shared<const HttpClient>(ProxySettings{}), events, dialogs);
        PdfExportSettings settings;
        settings.browser_search.chrome_variable = browser.string();
        settings.idle_timeout = std::chrono::milliseconds(c.idle_timeout_ms);

        auto answer = generate_pdf(app, "<p>x</p>", settings);
        EXPECT_EQ(answer.error_message().value_or(""), c.message);
        EXPECT_EQ(events->seen, "pdf-generation=\"start\" pdf-generation=\"error\" ");
        EXPECT_EQ(dialogs->asked.filter_name, "Documentos PDF");
        EXPECT_EQ(dialogs->asked.default_name, "documento.pdf");
        EXPECT_EQ(dialogs->asked.extensions, std::vector<std::string>{"pdf"});
        EXPECT_FALSE(fs::exists(target));
        std::string pid_text = read_file(pid_file);
        ASSERT_FALSE(pid_text.empty()) << "the stand-in never ran";
        pid_t pid = std::stoi(pid_text);
        errno = 0;
        EXPECT_EQ(::kill(pid, 0), -1);  // gone and reaped, not a zombie of ours
        EXPECT_EQ(errno, ESRCH);
    }
    fs::remove_all(dir);
}

TEST(PdfExport, BrowserIsFoundThroughChromeThenPath) {
    fs::path dir = make_temp_dir();
    fs::create_directories(dir / "a");
    fs::create_directories(dir / "b");
    write_file(dir / "a" / "chromium", "#!/bin/sh\n", 0755);
    write_file(dir / "b" / "google-chrome-stable", "#!/bin/sh\n", 0755);
    write_file(dir / "b" / "chromium", "not executable", 0644);
    write_file(dir / "own-chrome", "#!/bin/sh\n", 0755);

    class FixedEdge final : public PlatformBrowserLookup {
      public:
        std::optional<fs::path> registered_chrome() const override { return std::nullopt; }
        std::optional<fs::path> installed_edge() const override {
            return fs::path("C:/Edge/msedge.exe");
        }
    };
    struct Case {
        std::optional<std::string> chrome;
        std::string path;
        bool windows = false;
        std::optional<fs::path> found;
    };
    std::string a = (dir / "a").string(), b = (dir / "b").string();
    const std::vector<Case> cases = {
        {(dir / "own-chrome").string(), a, false, dir / "own-chrome"},
        {"own-chrome", a, false, dir / "a" / "chromium"},  // relative CHROME: ignored
        {(dir / "b" / "chromium").string(), a, false, dir / "a" / "chromium"},  // not executable
        {std::nullopt, a + ":" + b, false,
         dir / "b" / "google-chrome-stable"},  // preferred name first
        {std::nullopt, "b:" + a, false,
         dir / "a" / "chromium"},  // a relative PATH entry is skipped
        {std::nullopt, "", false, std::nullopt},
        {std::nullopt, "", true, fs::path("C:/Edge/msedge.exe")},
    };
    for (const auto& c : cases) {
        BrowserSearch search{c.chrome, c.path, nullptr};
        if (c.windows)
            search.platform = std::make_shared<FixedEdge>();
        else
            search.platform = make_platform_browser_lookup();  // answers nothing here
        EXPECT_EQ(find_browser(search), c.found) << c.chrome.value_or("-") << " " << c.path;
    }
    fs::remove_all(dir);

    EXPECT_EQ(file_url("/tmp/quor-pdf-Ab12/content.html"),
              "file:///tmp/quor-pdf-Ab12/content.html");
    EXPECT_EQ(file_url("/tmp/a b#c?%/ñ.html"), "file:///tmp/a%20b%23c%3F%25/%C3%B1.html");
}
