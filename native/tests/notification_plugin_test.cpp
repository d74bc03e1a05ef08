#include "support/run_invoke.hpp"

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

extern char** environ;

using namespace quor;

namespace {

struct Received {
    std::string app_name, summary, body, desktop_entry;
};

// A private session bus with a stand-in notification service on it.
class NotificationService {
  public:
    NotificationService() {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        char* argv[] = {const_cast<char*>("dbus-daemon"), const_cast<char*>("--session"),
                        const_cast<char*>("--nofork"), const_cast<char*>("--print-address=1"),
                        nullptr};
        if (posix_spawnp(&daemon_, "dbus-daemon", &actions, nullptr, argv, environ) != 0)
            throw std::runtime_error("dbus-daemon");
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        char c;
        while (::read(out[0], &c, 1) == 1 && c != '\n') address += c;
        ::close(out[0]);
        std::atomic<bool> ready{false};
        thread_ = std::thread([this, &ready] { serve(ready); });
        while (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~NotificationService() {
        stop_ = true;
        thread_.join();
        ::kill(daemon_, SIGTERM);
        ::waitpid(daemon_, nullptr, 0);
    }
    std::vector<Received> received() {
        std::lock_guard lock(mutex_);
        return received_;
    }
    std::string address;

  private:
    void serve(std::atomic<bool>& ready) {
        GMainContext* context = g_main_context_new();
        g_main_context_push_thread_default(context);
        GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(
            "<node><interface name='org.freedesktop.Notifications'><method name='Notify'>"
            "<arg type='s' direction='in'/><arg type='u' direction='in'/><arg type='s' "
            "direction='in'/>"
            "<arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='as' "
            "direction='in'/>"
            "<arg type='a{sv}' direction='in'/><arg type='i' direction='in'/><arg type='u' "
            "direction='out'/>"
            "</method></interface></node>",
            nullptr);
        static const GDBusInterfaceVTable vtable = {
            [](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
               GVariant* params, GDBusMethodInvocation* invocation, gpointer data) {
                auto* self = static_cast<NotificationService*>(data);
                const gchar *app, *icon, *summary, *body;
                guint32 replaces;
                GVariant *actions, *hints;
                gint32 timeout;
                g_variant_get(params, "(&su&s&s&s@as@a{sv}i)", &app, &replaces, &icon, &summary,
                              &body, &actions, &hints, &timeout);
                const gchar* entry = "";
                g_variant_lookup(hints, "desktop-entry", "&s", &entry);
                {
                    std::lock_guard lock(self->mutex_);
                    self->received_.push_back({app, summary, body, entry});
                }
                g_variant_unref(actions);
                g_variant_unref(hints);
                g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", 1u));
            },
            nullptr,
            nullptr,
            {}};
        g_dbus_connection_register_object(bus, "/org/freedesktop/Notifications",
                                          node->interfaces[0], &vtable, this, nullptr, nullptr);
        GVariant* owned = g_dbus_connection_call_sync(
            bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "RequestName", g_variant_new("(su)", "org.freedesktop.Notifications", 4u), nullptr,
            G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
        if (owned) g_variant_unref(owned);
        ready = true;
        while (!stop_)
            g_main_context_iteration(context, FALSE),
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        g_object_unref(bus);
        g_dbus_node_info_unref(node);
        g_main_context_pop_thread_default(context);
        g_main_context_unref(context);
    }

    pid_t daemon_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<Received> received_;
};

}  // namespace

TEST(NotificationPlugin, ShowsThroughTheSessionsNotificationServiceAndFailsQuietlyWithoutOne) {
    NotificationService service;
    auto shown =
        test::run_invoke("plugin:notification|notify",
                         R"({"options":{"title":"Nuevo mensaje","body":"Pedido 42 listo"}})", {},
                         {{"DBUS_SESSION_BUS_ADDRESS", service.address}});
    EXPECT_EQ(shown.exit_status, 0) << shown.out << shown.err;
    auto received = service.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].app_name, "Quor");
    EXPECT_EQ(received[0].summary, "Nuevo mensaje");
    EXPECT_EQ(received[0].body, "Pedido 42 listo");
    EXPECT_EQ(received[0].desktop_entry, "ar.com.quor.desktop");

    for (const char* address : {"unix:path=/nonexistent/bus", ""}) {
        auto quiet = test::run_invoke("plugin:notification|notify", R"({"options":{"title":"x"}})",
                                      {}, {{"DBUS_SESSION_BUS_ADDRESS", address}, {"DISPLAY", ""}});
        EXPECT_EQ(quiet.exit_status, 0) << address;
        EXPECT_EQ(quiet.last_line(), "null");
    }
    auto no_title = test::run_invoke("plugin:notification|notify", R"({"options":{"body":"x"}})",
                                     {}, {{"DBUS_SESSION_BUS_ADDRESS", service.address}});
    EXPECT_EQ(no_title.exit_status, 2);
    EXPECT_EQ(no_title.last_line(), "missing field `title`");
}
