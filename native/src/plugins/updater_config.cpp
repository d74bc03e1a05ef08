/*
 * Returns the configuration unchanged unless automation is on; then two environment variables can
 * each replace one member, and a missing or empty one leaves its member alone.
 */
#include "plugins/updater_config.hpp"

#include <utility>

namespace quor {

UpdaterConfig with_test_update_channel(UpdaterConfig config, bool automation, const EnvLookup& env) {
    if (!automation) return config;
    for (auto [name, setting] : {std::pair{"QUOR_TEST_UPDATE_ENDPOINT", &UpdaterConfig::endpoint},
                                 std::pair{"QUOR_TEST_UPDATE_PUBKEY", &UpdaterConfig::pubkey}}) {
        auto value = env(name);
        if (value && !value->empty()) config.*setting = std::move(*value);
    }
    return config;
}

}  // namespace quor
