/*
 * Switches off DNS prefetching through its own setting, then walks the engine's feature list and
 * disables the entries whose identifiers match a fixed table.
 */
#include "shell/connection_hints.hpp"

#include <string_view>

namespace quor {

namespace {

constexpr std::string_view hints[] = {"LinkPreconnect", "LinkDNSPrefetch", "LinkPreconnectEarlyHints",
                                      "DownloadAttribute"};

}  // namespace

void turn_off_connection_hints(WebKitSettings* settings) {
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS  // still read for the engine's own prefetch of links' hosts
    webkit_settings_set_enable_dns_prefetching(settings, FALSE);
    G_GNUC_END_IGNORE_DEPRECATIONS
    WebKitFeatureList* features = webkit_settings_get_all_features();
    for (gsize i = 0; i < webkit_feature_list_get_length(features); ++i) {
        WebKitFeature* feature = webkit_feature_list_get(features, i);
        const char* id = webkit_feature_get_identifier(feature);
        // An identifier the engine doesn't list never matches and is silently skipped; the null
        // test must come first, since comparing a string_view with a null pointer is undefined.
        for (auto hint : hints)
            if (id && hint == id) webkit_settings_set_feature_enabled(settings, feature, FALSE);
    }
    webkit_feature_list_unref(features);
}

}  // namespace quor
