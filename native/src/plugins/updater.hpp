#pragma once
// Updates from the configured channel: the channel answers, for this system
// and version, a description of the newer release (or 204 when there is
// none); the package is the new executable, signed with minisign. A package
// is installed only after its signature verifies, by renaming it over the
// executable, so a failure at any step leaves the running program as it was.

#include "http/http_client.hpp"
#include "plugins/updater_config.hpp"

#include <nlohmann/json.hpp>

#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace quor {

struct UpdateInfo {
    std::string version;
    std::string current_version;
    std::string date;  // as the channel wrote it; may be empty
    std::string body;  // release notes; may be empty
    std::string url;
    std::string signature;
};

// The endpoint with {{target}}, {{arch}} and {{current_version}} (plain or
// percent-encoded) replaced.
std::string expand_update_endpoint(std::string endpoint, std::string_view target,
                                   std::string_view arch, std::string_view current_version);

// Negative, zero or positive as a is older, the same or newer than b
// (semantic versions; a leading "v" is allowed). nullopt when either is not one.
std::optional<int> compare_versions(std::string_view a, std::string_view b);

// The update the channel offers, or nullopt when it offers none newer than current_version.
std::expected<std::optional<UpdateInfo>, std::string> check_for_update(
    const HttpClient& http, const UpdaterConfig& config, std::string_view current_version);

// {"event": "Started"|"Progress"|"Finished", "data": {...}}
using UpdateProgress = std::function<void(const nlohmann::ordered_json& event)>;

// Downloads the package, checks its signature and replaces `executable` with it.
std::expected<void, std::string> download_and_install(const HttpClient& http,
                                                      const UpdaterConfig& config,
                                                      const UpdateInfo& update,
                                                      const std::filesystem::path& executable,
                                                      const UpdateProgress& on_progress);

}  // namespace quor
