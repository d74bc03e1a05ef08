#include "export/pdf_render.hpp"

#include "export/browser_process.hpp"
#include "export/cdp_connection.hpp"

#include <sodium.h>
#include <unistd.h>

#include <thread>

namespace quor {

namespace {

using nlohmann::json;

std::expected<std::string, std::string> decode_base64(const std::string& text) {
    std::string bytes(text.size() / 4 * 3 + 3, '\0');
    size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                          text.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        return std::unexpected(std::string("the browser's PDF data is not base64"));
    bytes.resize(length);
    return bytes;
}

std::expected<std::string, std::string> text_member(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return std::unexpected(std::string("the browser's answer has no ") + key);
    return it->get<std::string>();
}

// The steps between launch and close; any failure is the client's description.
std::expected<std::string, std::string> print_in_tab(CdpConnection& cdp, const std::string& url,
                                                     const PdfRenderSettings& settings) {
    auto target = cdp.call("Target.createTarget", {{"url", "about:blank"}});
    if (!target) return std::unexpected(target.error());
    auto target_id = text_member(*target, "targetId");
    if (!target_id) return std::unexpected(target_id.error());
    auto attached =
        cdp.call("Target.attachToTarget", {{"targetId", *target_id}, {"flatten", true}});
    if (!attached) return std::unexpected(attached.error());
    auto session = text_member(*attached, "sessionId");
    if (!session) return std::unexpected(session.error());

    for (const char* method : {"Page.enable", "Page.setLifecycleEventsEnabled"}) {
        json params =
            std::string_view(method) == "Page.enable" ? json::object() : json{{"enabled", true}};
        if (auto done = cdp.call(method, params, *session); !done)
            return std::unexpected(done.error());
    }
    auto navigated = cdp.call("Page.navigate", {{"url", url}}, *session);
    if (!navigated) return std::unexpected(navigated.error());
    if (auto error = navigated->find("errorText"); error != navigated->end() && error->is_string())
        return std::unexpected("Page.navigate: " + error->get<std::string>());
    std::string loader = navigated->value("loaderId", "");
    auto loaded = cdp.wait_event(
        "Page.lifecycleEvent", *session,
        [&](const json& p) {
            return p.value("name", "") == "load" && p.value("loaderId", "") == loader;
        },
        CdpConnection::Clock::now() + settings.navigation_timeout);
    if (!loaded) return std::unexpected(loaded.error());

    std::this_thread::sleep_for(settings.settle_pause);
    auto printed = cdp.call("Page.printToPDF", json::object(), *session);
    if (!printed) return std::unexpected(printed.error());
    auto data = text_member(*printed, "data");
    if (!data) return std::unexpected(data.error());
    auto pdf = decode_base64(*data);
    if (!pdf) return std::unexpected(pdf.error());

    return pdf;
}

}  // namespace

std::vector<std::string> browser_arguments(const PdfRenderSettings& settings) {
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
    auto browser =
        BrowserProcess::launch(settings.browser, browser_arguments(settings), settings.work_dir);
    if (!browser) return std::unexpected(AppError::chrome_browser(browser.error()));
    CdpConnection cdp(browser->command_fd(), browser->answer_fd(), settings.idle_timeout);
    auto pdf = print_in_tab(cdp, file_url(html_file), settings);
    browser->end();
    if (!pdf) return std::unexpected(AppError::chrome_browser(pdf.error()));
    return std::move(*pdf);
}

}  // namespace quor
