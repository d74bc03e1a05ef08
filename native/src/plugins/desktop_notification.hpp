#pragma once
// Desktop notifications through the session's notification service
// (org.freedesktop.Notifications on the session bus). Without a session bus
// or a notification service nothing is shown and nothing fails: a missed
// notice must not break the page that raised it.

#include <string>

namespace quor {

struct DesktopNotification {
    std::string title;
    std::string body;
    std::string icon;  // an icon name or file; empty for the application's icon
};

// True when a notification service took it.
bool show_desktop_notification(const DesktopNotification& notification);

}  // namespace quor
