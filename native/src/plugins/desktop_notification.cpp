/*
 * Sends one Notify call over the session bus and reports whether a reply came back. The call
 * blocks the calling thread until the service answers or the timeout passes, and errors are
 * reduced to false.
 */
#include "plugins/desktop_notification.hpp"

#include "context/app_config.hpp"

#include <gio/gio.h>

namespace quor {

bool show_desktop_notification(const DesktopNotification& notification) {
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus) return false;
    std::string app_name(app_config::product_name);
    std::string desktop_entry(app_config::identifier);
    std::string icon = notification.icon.empty() ? desktop_entry : notification.icon;

    // g_variant_new consumes both builders below, so they need no clearing. The action list stays
    // empty, which means a notification without buttons.
    GVariantBuilder actions;
    g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    // Lets the service show the program's name and icon from its .desktop file.
    g_variant_builder_add(&hints, "{sv}", "desktop-entry",
                          g_variant_new_string(desktop_entry.c_str()));

    // 0 means no earlier notification is replaced, -1 leaves the display time to the service, and
    // 5000 is the wait for a reply in milliseconds.
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
        "org.freedesktop.Notifications", "Notify",
        g_variant_new("(susssasa{sv}i)", app_name.c_str(), 0u, icon.c_str(),
                      notification.title.c_str(), notification.body.c_str(), &actions, &hints, -1),
        G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
    g_object_unref(bus);
    if (!reply) return false;
    g_variant_unref(reply);
    return true;
}

}  // namespace quor
