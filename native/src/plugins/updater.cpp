/*
 * Asks the update channel for a newer release and installs one. check_for_update fills in the
 * endpoint, fetches the description, validates it and compares versions; the UpdateInfo it returns
 * is what download_and_install takes. That second step collects the package in memory, reports
 * progress, verifies the signature and only then replaces the executable. Both refuse a URL that
 * fails the transport check before sending anything.
 */
#include "plugins/updater.hpp"
#include "app/json_parse.hpp"

#include "files/atomic_write.hpp"
#include "http/credentials.hpp"
#include "http/response_rule.hpp"
#include "plugins/minisign.hpp"

#include <fmt/format.h>

#include <charconv>
#include <vector>

namespace quor {

namespace fs = std::filesystem;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// Target and architecture fill the endpoint's placeholders and form the platform key, for example
// "linux-x86_64". They are fixed at compile time, so a build asks for packages of its own
// architecture.
constexpr std::string_view update_target = "linux";
#if defined(__x86_64__)
constexpr std::string_view update_arch = "x86_64";
#elif defined(__aarch64__)
constexpr std::string_view update_arch = "aarch64";
#elif defined(__i386__)
constexpr std::string_view update_arch = "i686";
#else
constexpr std::string_view update_arch = "armv7";
#endif

// A package larger than this is not an executable of ours.
constexpr std::size_t max_package_bytes = 512u * 1024 * 1024;

void replace_all(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that itself contains the
    // pattern is not expanded again and the loop ends.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The package and the description are checked by signature, but the channel
// is still only reached over https (or on this machine, for tests and staging).
std::optional<std::string> refuse_insecure(std::string_view url) {
    // The result is the reason for refusal; nullopt means the URL may be used.
    if (may_carry_credentials(url)) return std::nullopt;
    return fmt::format("the update channel must use https: {}", url);
}

struct Version {
    std::vector<unsigned long> core;  // major, minor, patch
    std::string pre;                  // pre-release, empty for a release
};

// "v1.4.0-rc.1+b5" gives core {1, 4, 0} and pre "rc.1".
std::optional<Version> parse_version(std::string_view text) {
    if (text.starts_with('v')) text.remove_prefix(1);
    // The metadata is cut before the dash is looked for, since it may contain one: "1.0.0+a-b" is
    // a release, not a pre-release.
    text = text.substr(0, text.find('+'));  // build metadata does not order
    Version version;
    size_t dash = text.find('-');
    if (dash != std::string_view::npos) {
        version.pre = std::string(text.substr(dash + 1));
        text = text.substr(0, dash);
    }
    while (true) {
        size_t dot = text.find('.');
        std::string_view part = text.substr(0, dot);
        unsigned long value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character that is not a digit, so end must reach the end
        // of the part: "1.2x.0" fails here. An empty part, as in "1..2", and a number too large
        // for the type fail too.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size())
            return std::nullopt;
        version.core.push_back(value);
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    if (version.core.size() != 3) return std::nullopt;
    return version;
}

int compare_pre(const std::string& a, const std::string& b) {
    if (a == b) return 0;
    if (a.empty()) return 1;  // a release is newer than its pre-releases
    if (b.empty()) return -1;
    return a < b ? -1 : 1;
}

std::expected<UpdateInfo, std::string> read_description(const json& answer,
                                                        std::string_view current) {
    if (!answer.is_object())
        return std::unexpected(std::string("the update description is not a JSON object"));
    auto text_of = [&](const json& object, const char* key) -> std::string {
        // A missing key and a value that is not a string both give "", so a single emptiness test
        // below covers the required fields, while notes and date may stay empty.
        auto it = object.find(key);
        return it != object.end() && it->is_string() ? it->get<std::string>() : "";
    };
    UpdateInfo info;
    info.version = text_of(answer, "version");
    info.current_version = std::string(current);
    info.body = text_of(answer, "notes");
    info.date = text_of(answer, "pub_date");
    // Either one release for everyone, or one per "{target}-{arch}".
    const json* release = &answer;
    // With a "platforms" object, url and signature come only from this system's entry, and values
    // at the top level do not stand in for them. Version, notes and date are read from the top
    // level in either form.
    if (auto platforms = answer.find("platforms");
        platforms != answer.end() && platforms->is_object()) {
        auto mine = platforms->find(fmt::format("{}-{}", update_target, update_arch));
        if (mine == platforms->end() || !mine->is_object())
            return std::unexpected(
                fmt::format("the update has no package for {}-{}", update_target, update_arch));
        release = &*mine;
    }
    info.url = text_of(*release, "url");
    info.signature = text_of(*release, "signature");
    if (info.version.empty() || info.url.empty() || info.signature.empty())
        return std::unexpected(
            std::string("the update description lacks version, url or signature"));
    if (!parse_version(info.version))
        return std::unexpected(
            fmt::format("the update version is not a version: {}", info.version));
    return info;
}

}  // namespace

std::string expand_update_endpoint(std::string endpoint, std::string_view target,
                                   std::string_view arch, std::string_view current_version) {
    for (auto [name, value] :
         {std::pair{std::string_view("target"), target}, std::pair{std::string_view("arch"), arch},
          std::pair{std::string_view("current_version"), current_version}}) {
        // fmt writes a doubled brace as one, so this pattern yields {{arch}} for "arch". The next
        // two cover the percent-encoded braces with upper-case and lower-case hex digits.
        replace_all(endpoint, fmt::format("{{{{{}}}}}", name), value);
        replace_all(endpoint, fmt::format("%7B%7B{}%7D%7D", name), value);
        replace_all(endpoint, fmt::format("%7b%7b{}%7d%7d", name), value);
    }
    return endpoint;
}

std::optional<int> compare_versions(std::string_view a, std::string_view b) {
    auto left = parse_version(a);
    auto right = parse_version(b);
    if (!left || !right) return std::nullopt;
    // The vectors compare number by number from the left, so 1.10.0 is newer than 1.9.3, which a
    // text comparison would get wrong. The pre-release part counts only when all three numbers are
    // equal.
    if (left->core != right->core) return left->core < right->core ? -1 : 1;
    return compare_pre(left->pre, right->pre);
}

std::expected<std::optional<UpdateInfo>, std::string> check_for_update(
    const HttpClient& http, const UpdaterConfig& config, std::string_view current_version) {
    if (config.endpoint.empty())
        return std::unexpected(std::string("no update channel is configured"));
    std::string url =
        expand_update_endpoint(config.endpoint, update_target, update_arch, current_version);
    // Checked after the placeholders are filled in, so the test sees the exact URL that is
    // requested.
    if (auto refused = refuse_insecure(url)) return std::unexpected(*refused);
    HttpRequest request;
    request.url = url;
    request.headers = {{"Accept", "application/json"}};
    request.timeout_ms = 30000;
    auto response = http.send(request);
    if (!response)
        return std::unexpected(fmt::format("update check failed: {}", response.error().message));
    if (response->status == 204) return std::optional<UpdateInfo>{};
    if (response->status < 200 || response->status >= 300)
        return std::unexpected(http_status_error_text(response->status, response->body));
    // A body that does not parse becomes null, which read_description refuses as not being an
    // object.
    json answer = parse_json(response->body).value_or(json());
    auto info = read_description(answer, current_version);
    if (!info) return std::unexpected(info.error());
    auto order = compare_versions(info->version, current_version);
    // read_description has already parsed the offered version, so a missing order means that
    // current_version is not a version; nothing is offered then. An equal or older release is not
    // offered either, so the channel cannot cause a downgrade through this check.
    if (!order || *order <= 0) return std::optional<UpdateInfo>{};
    return std::optional<UpdateInfo>{std::move(*info)};
}

std::expected<void, std::string> download_and_install(const HttpClient& http,
                                                      const UpdaterConfig& config,
                                                      const UpdateInfo& update,
                                                      const fs::path& executable,
                                                      const UpdateProgress& on_progress) {
    // The key, the URL and the target path are checked before the download, so a setup that could
    // not install anything fails without fetching the package.
    if (config.pubkey.empty())
        return std::unexpected(std::string("no update public key is configured"));
    auto key = parse_minisign_public_key(config.pubkey);
    if (!key) return std::unexpected(key.error());
    if (auto refused = refuse_insecure(update.url)) return std::unexpected(*refused);
    if (executable.empty())
        return std::unexpected(std::string("the running executable is unknown"));

    std::string package;
    bool too_large = false;
    HttpRequest request;
    request.url = update.url;
    request.headers = {{"Accept", "application/octet-stream"}};
    request.on_status = [&](long status) {
        // Started is sent only for a 2xx status. The content length is given as null, so a
        // listener has to add up the chunkLength values to follow the download.
        if (status >= 200 && status < 300)
            on_progress(ordered_json{{"event", "Started"}, {"data", {{"contentLength", nullptr}}}});
    };
    request.on_body_chunk = [&](std::string_view chunk) {
        // The size is tested before the chunk is appended, so the package in memory stays within
        // the limit whatever the server sends. Returning false asks the client to stop the
        // transfer.
        if (package.size() + chunk.size() > max_package_bytes) {
            too_large = true;
            return false;
        }
        package.append(chunk);
        on_progress(ordered_json{{"event", "Progress"}, {"data", {{"chunkLength", chunk.size()}}}});
        return true;
    };
    auto response = http.send(request);
    // Tested before the response, because a transfer stopped by the callback may also come back as
    // a failure and would hide the real reason.
    if (too_large) return std::unexpected(std::string("the update package is too large"));
    if (!response)
        return std::unexpected(fmt::format("update download failed: {}", response.error().message));
    // The chunks were collected in package, so the text of an error answer is taken from there and
    // not from response->body.
    if (response->status < 200 || response->status >= 300)
        return std::unexpected(http_status_error_text(response->status, package));
    // Finished marks the end of the download only; the signature check or the installation can
    // still fail after it.
    on_progress(ordered_json{{"event", "Finished"}, {"data", ordered_json::object()}});

    // The signature is checked over the bytes in memory, and the same buffer is written
    // afterwards, so nothing can change between check and installation. This must stay ahead of
    // the write, which puts the package in place of the executable.
    auto verified = verify_minisign(package, update.signature, *key);
    if (!verified) return std::unexpected(verified.error());
    // Same directory, then rename: the old executable stays whole until the
    // new one is complete on disk.
    auto installed = write_file_atomically(executable, package, 0755);
    if (!installed)
        return std::unexpected(fmt::format("cannot install the update: {}", installed.error()));
    return {};
}

}  // namespace quor
