#include "export/pdf_render.hpp"

#include "app/json_decode.hpp"  // QUOR_TRY
#include "export/browser_process.hpp"
#include "export/cdp_connection.hpp"
#include "files/private_temp_dir.hpp"
#include "plugins/base64.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <thread>
#include <utility>

namespace quor {

namespace {

using nlohmann::json;

std::expected<std::string, std::string> text_member(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return std::unexpected(std::string("the browser's answer has no ") + key);
    return it->get<std::string>();
}

// A text member, or "" when it is absent or of another kind.
std::string text_or_empty(const json& object, const char* key) {
    return text_member(object, key).value_or("");
}

// The document may load only itself and what it carries (data: and blob:
// URLs): every other request, a file: frame or a remote image alike, fails,
// so a document cannot put a local file into its PDF nor tell a server it
// was opened. Requests are held at the browser level, which sees every frame.
std::expected<void, std::string> allow_only_the_document(CdpConnection& cdp,
                                                         const std::string& document_url) {
    cdp.on_event([document_url](CdpConnection& connection, const json& event) {
        if (event.value("method", "") != "Fetch.requestPaused") return false;
        const json params = event.value("params", json::object());
        std::string id = text_or_empty(params, "requestId");
        std::string url = text_or_empty(params.value("request", json::object()), "url");
        bool own = url == document_url || url.starts_with("data:") || url.starts_with("blob:");
        std::string session = event.value("sessionId", "");
        if (own)
            (void)connection.notify("Fetch.continueRequest", {{"requestId", id}}, session);
        else
            (void)connection.notify("Fetch.failRequest",
                                    {{"requestId", id}, {"errorReason", "BlockedByClient"}},
                                    session);
        return true;
    });
    QUOR_TRY(json enabled,
             cdp.call("Fetch.enable", {{"patterns", json::array({{{"urlPattern", "*"}}})}}));
    return {};
}

// A loopback port bound and never listened on: a connection to it is refused
// at once, and no other program can listen on it while the export runs.
class DeadEndPort {
  public:
    static std::expected<DeadEndPort, std::string> reserve() {
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return std::unexpected(std::string("no socket: ") + std::strerror(errno));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            std::string error = std::strerror(errno);
            ::close(fd);
            return std::unexpected("no loopback port: " + error);
        }
        return DeadEndPort(fd, ntohs(address.sin_port));
    }
    DeadEndPort(DeadEndPort&& other) noexcept : fd_(std::exchange(other.fd_, -1)), port_(other.port_) {}
    DeadEndPort(const DeadEndPort&) = delete;
    DeadEndPort& operator=(const DeadEndPort&) = delete;
    DeadEndPort& operator=(DeadEndPort&&) = delete;
    ~DeadEndPort() {
        if (fd_ >= 0) ::close(fd_);
    }
    int port() const { return port_; }

  private:
    DeadEndPort(int fd, int port) : fd_(fd), port_(port) {}
    int fd_;
    int port_;
};

// The steps between launch and close; any failure is the client's description.
std::expected<std::string, std::string> print_in_tab(CdpConnection& cdp, const std::string& url,
                                                     const PdfRenderSettings& settings) {
    QUOR_TRY(json target, cdp.call("Target.createTarget", {{"url", "about:blank"}}));
    if (auto guarded = allow_only_the_document(cdp, url); !guarded)
        return std::unexpected(guarded.error());
    QUOR_TRY(std::string target_id, text_member(target, "targetId"));
    QUOR_TRY(json attached,
             cdp.call("Target.attachToTarget", {{"targetId", target_id}, {"flatten", true}}));
    QUOR_TRY(std::string session, text_member(attached, "sessionId"));
    QUOR_TRY(json page_enabled, cdp.call("Page.enable", json::object(), session));
    QUOR_TRY(json lifecycle_enabled,
             cdp.call("Page.setLifecycleEventsEnabled", {{"enabled", true}}, session));

    QUOR_TRY(json navigated, cdp.call("Page.navigate", {{"url", url}}, session));
    if (std::string error = text_or_empty(navigated, "errorText"); !error.empty())
        return std::unexpected("Page.navigate: " + error);
    std::string loader = text_or_empty(navigated, "loaderId");
    auto is_this_load = [&](const json& event) {
        return text_or_empty(event, "name") == "load" && text_or_empty(event, "loaderId") == loader;
    };
    QUOR_TRY(json loaded,
             cdp.wait_event("Page.lifecycleEvent", session, is_this_load,
                            CdpConnection::Clock::now() + settings.navigation_timeout));

    std::this_thread::sleep_for(settings.settle_pause);
    QUOR_TRY(json printed, cdp.call("Page.printToPDF", json::object(), session));
    QUOR_TRY(std::string data, text_member(printed, "data"));
    auto pdf = base64_decode(data);
    if (!pdf) return std::unexpected(std::string("the browser's PDF data is not base64"));
    return std::move(*pdf);
}

}  // namespace

std::vector<std::string> browser_arguments(const PdfRenderSettings& settings, int dead_end_port) {
    std::vector<std::string> args = {
        "--headless",
        "--disable-gpu",
        "--no-first-run",
        "--no-default-browser-check",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--disable-extensions",
        "--disable-default-apps",
        "--hide-scrollbars",
        "--mute-audio",
        "--password-store=basic",
        "--remote-debugging-pipe",
        "--user-data-dir=" + (settings.work_dir / "profile").string(),
        // No network at all: request interception sees fetches only, not a
        // WebSocket, a preconnect or a WebRTC packet. Everything is sent to a
        // proxy that refuses (loopback included, which is otherwise never
        // proxied), UDP is allowed only through that proxy, and no name
        // resolves, so not even a DNS query leaves.
        "--proxy-server=http://127.0.0.1:" + std::to_string(dead_end_port),
        "--proxy-bypass-list=<-loopback>",
        "--host-resolver-rules=MAP * ~NOTFOUND",
        "--force-webrtc-ip-handling-policy=disable_non_proxied_udp",
        "--enforce-webrtc-ip-permission-check",
    };
    // Chromium refuses to start its sandbox as root (as in CI containers);
    // everyone else keeps it.
    if (::geteuid() == 0) args.insert(args.begin() + 1, "--no-sandbox");
    args.push_back("about:blank");
    return args;
}

std::string file_url(const std::filesystem::path& path) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (char c : path.string()) {
        auto byte = static_cast<unsigned char>(c);
        bool plain = byte > 0x20 && byte < 0x7f && c != '%' && c != '#' && c != '?';
        if (plain) {
            url += c;
        } else {
            url += '%';
            url += hex[byte >> 4];
            url += hex[byte & 0xf];
        }
    }
    return url;
}

std::expected<std::string, AppError> render_pdf(const std::filesystem::path& html_file,
                                                const PdfRenderSettings& settings) {
    auto dead_end = DeadEndPort::reserve();
    if (!dead_end) return std::unexpected(AppError::chrome_browser(dead_end.error()));
    // WebRTC sends its UDP past the proxy unless the profile forbids it; the
    // command-line switch for it is not honoured by every build.
    std::error_code ec;
    std::filesystem::create_directories(settings.work_dir / "profile" / "Default", ec);
    if (auto written = write_private_file(
            settings.work_dir / "profile" / "Default" / "Preferences",
            R"({"webrtc":{"ip_handling_policy":"disable_non_proxied_udp","multiple_routes_enabled":false,"nonproxied_udp_enabled":false}})");
        !written)
        return std::unexpected(AppError::chrome_browser(written.error()));
    auto browser = BrowserProcess::launch(
        settings.browser, browser_arguments(settings, dead_end->port()), settings.work_dir);
    if (!browser) return std::unexpected(AppError::chrome_browser(browser.error()));
    CdpConnection cdp(browser->command_fd(), browser->answer_fd(), settings.idle_timeout);
    auto pdf = print_in_tab(cdp, file_url(html_file), settings);
    browser->end();
    if (!pdf) return std::unexpected(AppError::chrome_browser(pdf.error()));
    return std::move(*pdf);
}

}  // namespace quor
