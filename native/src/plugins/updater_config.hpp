#pragma once
// The update channel and the key that signs update packages. Both are
// deployment values given to the build (QUOR_UPDATE_ENDPOINT, QUOR_UPDATE_PUBKEY).

#include <string>

namespace quor {

struct UpdaterConfig {
    // May hold {{target}}, {{arch}} and {{current_version}}, plain or percent-encoded.
    std::string endpoint;
    // Base64 of a minisign public-key file (comment line and key line).
    std::string pubkey;

    static UpdaterConfig built_in();
};

}  // namespace quor
