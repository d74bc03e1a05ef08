#pragma once
// The update channel and the key that signs update packages. Both are
// deployment values given to the build (QUOR_UPDATE_ENDPOINT, QUOR_UPDATE_PUBKEY).

#include "app/env_lookup.hpp"

#include <string>

namespace quor {

struct UpdaterConfig {
    // May hold {{target}}, {{arch}} and {{current_version}}, plain or percent-encoded.
    std::string endpoint;
    // Base64 of a minisign public-key file (comment line and key line).
    std::string pubkey;

    static UpdaterConfig built_in();
};

// The end-to-end tests serve their own signed release on loopback: only when
// the program runs under automation (`--automation`, the WebDriver test mode)
// do QUOR_TEST_UPDATE_ENDPOINT and QUOR_TEST_UPDATE_PUBKEY, when set and not
// empty, replace the channel and the key. Any other run ignores them, so the
// environment can never change where a user's updates come from or who signs them.
UpdaterConfig with_test_update_channel(UpdaterConfig config, bool automation, const EnvLookup& env);

}  // namespace quor
