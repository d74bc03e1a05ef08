/*
 * Registers two commands that share one remembered release and one read-only configuration. A
 * successful check stores its result, and a later install takes that stored release or, when there
 * is none, asks the channel itself. Both handlers pass a failure on as the error of their result,
 * and installation progress goes out as events.
 */
#include "plugins/updater_plugin.hpp"

#include "context/app_config.hpp"
#include "plugins/updater.hpp"

#include <mutex>

namespace quor {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// The release the last check found: installing takes only what the channel
// itself described, never a URL from the page.
struct PendingUpdate {
    // Guards update; neither handler holds it while asking the channel or downloading.
    std::mutex mutex;
    std::optional<UpdateInfo> update;
};

}  // namespace

void register_updater_plugin(PluginRegistry& registry, UpdaterConfig config,
                             std::filesystem::path executable) {
    // Each handler captures a copy of this pointer, so the state outlives this function and is the
    // same for both commands.
    auto pending = std::make_shared<PendingUpdate>();
    auto shared_config = std::make_shared<const UpdaterConfig>(std::move(config));

    registry.add(
        "updater", "check", [pending, shared_config](const App& app, const json&) -> PluginResult {
            auto found = check_for_update(*app.http(), *shared_config, app_config::version);
            if (!found) return std::unexpected(found.error());
            std::lock_guard lock(pending->mutex);
            // A check that finds nothing also clears an earlier release, while a failed check has
            // already returned and leaves it in place.
            pending->update = *found;
            if (!*found) return json();
            const UpdateInfo& update = **found;
            return json{{"version", update.version},
                        {"currentVersion", update.current_version},
                        {"date", update.date.empty() ? json() : json(update.date)},
                        {"body", update.body.empty() ? json() : json(update.body)}};
        });

    registry.add("updater", "download_and_install",
                 [pending, shared_config, executable](const App& app, const json&) -> PluginResult {
                     std::optional<UpdateInfo> update;
                     {
                         // Copies the release under the lock, so a check that runs meanwhile can't
                         // change the one being installed.
                         std::lock_guard lock(pending->mutex);
                         update = pending->update;
                     }
                     if (!update) {
                         // Not checked in this run: ask the channel now.
                         auto found =
                             check_for_update(*app.http(), *shared_config, app_config::version);
                         if (!found) return std::unexpected(found.error());
                         if (!*found) return std::unexpected(std::string("no update is available"));
                         update = std::move(*found);
                     }
                     auto installed = download_and_install(
                         *app.http(), *shared_config, *update, executable,
                         [&app](const ordered_json& event) {
                             app.events().emit(update_progress_event, event.dump());
                         });
                     if (!installed) return std::unexpected(installed.error());
                     return json();
                 });
}

}  // namespace quor
