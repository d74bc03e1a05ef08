#include "shell/web_process/memory_policy.hpp"

namespace quor::web_process {

WebKitWebContext* new_context_with_memory_policy() {
    WebKitMemoryPressureSettings* settings = webkit_memory_pressure_settings_new();
    // WebKit's levels are fractions of a limit; its own fractions are kept (a
    // lighter release of caches alone from a third, the strict one from half,
    // no kill: a window holding a large read must not be ended for it).
    webkit_memory_pressure_settings_set_memory_limit(settings, 2 * strict_level_mb);
    webkit_memory_pressure_settings_set_poll_interval(settings, poll_seconds);
    auto* context = WEBKIT_WEB_CONTEXT(
        g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "memory-pressure-settings", settings, nullptr));
    webkit_memory_pressure_settings_free(settings);
    return context;
}

}  // namespace quor::web_process
