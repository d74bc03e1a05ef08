#include "context/window_permissions.hpp"

namespace quor {

WindowPermissions WindowPermissions::for_main_window() {
    return WindowPermissions({
        "plugin:store|load",
        "plugin:store|get",
        "plugin:store|set",
        "plugin:store|has",
        "plugin:store|delete",
        "plugin:store|keys",
        "plugin:store|entries",
        "plugin:store|clear",
        "plugin:store|save",
    });
}

}  // namespace quor
