/*
 * Settles over the session bus which process keeps the window, and carries the URLs of later
 * launches to it. claim exports an object, then asks for the bus name: the winner becomes Primary,
 * while a launch that finds the name taken calls Open on the owner and becomes Forwarded. In the
 * owner, on_call passes each list to the receiver, or keeps it until set_receiver is called. Both
 * sides derive the name and path from the same identifier, so they meet without other
 * configuration.
 */
#include "shell/single_instance.hpp"

#include "context/app_config.hpp"

#include <gio/gio.h>

#include <chrono>
#include <string>
#include <thread>

namespace quor {

namespace {

constexpr const char* interface_name = "ar.com.quor.Instance";
constexpr const char* introspection = R"XML(
<node>
  <interface name="ar.com.quor.Instance">
    <method name="Open">
      <arg type="as" name="urls" direction="in"/>
    </method>
  </interface>
</node>)XML";

std::string bus_name() {
    return std::string(app_config::identifier);
}

// "ar.com.quor.desktop" -> "/ar/com/quor/desktop"
std::string object_path() {
    std::string path = "/" + bus_name();
    // An object path may hold only letters, digits and underscores between its slashes, so a
    // hyphen in the identifier turns into an underscore.
    for (char& c : path)
        if (c == '.')
            c = '/';
        else if (!g_ascii_isalnum(c) && c != '/')
            c = '_';
    return path;
}

enum class NameReply { Owned, Taken, Failed };

NameReply request_name(GDBusConnection* bus) {
    // With this flag the bus answers at once that the name is taken; without it the process would
    // join a queue and could become owner later, unnoticed.
    constexpr guint32 do_not_queue = 4;
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
        g_variant_new("(su)", bus_name().c_str(), do_not_queue), G_VARIANT_TYPE("(u)"),
        G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
    if (!reply) return NameReply::Failed;
    guint32 code = 0;
    g_variant_get(reply, "(u)", &code);
    g_variant_unref(reply);
    if (code == 1 || code == 4) return NameReply::Owned;  // primary owner, already owner
    return NameReply::Taken;
}

// True once the owner has replied. An error or 3 seconds without a reply gives false, and claim
// then tries for the name again. The flag against auto-start keeps the bus from launching a
// program just to receive the call.
bool forward(GDBusConnection* bus, const std::vector<std::string>& urls) {
    GVariantBuilder list;
    g_variant_builder_init(&list, G_VARIANT_TYPE("as"));
    for (const auto& url : urls) g_variant_builder_add(&list, "s", url.c_str());
    GVariant* reply =
        g_dbus_connection_call_sync(bus, bus_name().c_str(), object_path().c_str(), interface_name,
                                    "Open", g_variant_new("(as)", &list), nullptr,
                                    G_DBUS_CALL_FLAGS_NO_AUTO_START, 3000, nullptr, nullptr);
    if (!reply) return false;
    g_variant_unref(reply);
    return true;
}

}  // namespace

struct SingleInstance::Bus {
    GDBusConnection* connection = nullptr;
    guint registration = 0;
    bool owns_name = false;
    std::function<void(const std::vector<std::string>&)> receiver;
    // One entry per launch, so a launch without URLs still counts as a request.
    std::vector<std::vector<std::string>> waiting;

    static void on_call(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                        const gchar* method, GVariant* parameters,
                        GDBusMethodInvocation* invocation, gpointer data) {
        auto* self = static_cast<Bus*>(data);
        if (g_strcmp0(method, "Open") != 0) {
            g_dbus_method_invocation_return_dbus_error(
                invocation, "org.freedesktop.DBus.Error.UnknownMethod", "unknown method");
            return;
        }
        std::vector<std::string> urls;
        GVariantIter* iter = nullptr;
        g_variant_get(parameters, "(as)", &iter);
        // The "&s" format lends pointers into the message, so each URL is copied into the vector.
        const gchar* url = nullptr;
        while (g_variant_iter_next(iter, "&s", &url)) urls.emplace_back(url);
        g_variant_iter_free(iter);
        // Answered before the receiver runs, so the launching process does not wait for the
        // window's work.
        g_dbus_method_invocation_return_value(invocation, nullptr);
        if (self->receiver)
            self->receiver(urls);
        else
            self->waiting.push_back(std::move(urls));
    }
};

SingleInstance::SingleInstance(Role role) : role_(role), bus_(std::make_unique<Bus>()) {}

// The registration holds a raw pointer to the Bus, so it is removed before the members are
// destroyed.
SingleInstance::~SingleInstance() {
    if (bus_->registration)
        g_dbus_connection_unregister_object(bus_->connection, bus_->registration);
    if (bus_->connection) g_object_unref(bus_->connection);
}

std::unique_ptr<SingleInstance> SingleInstance::claim(const std::vector<std::string>& urls,
                                                      bool automation) {
    // Starts as Alone, so every early return below leaves a valid role.
    std::unique_ptr<SingleInstance> instance(new SingleInstance(Role::Alone));
    GDBusConnection* connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!connection) return instance;
    Bus& bus = *instance->bus_;
    bus.connection = connection;

    // The object is there before the name, so no launch finds the name without it.
    static GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(introspection, nullptr);
    static const GDBusInterfaceVTable vtable = {&Bus::on_call, nullptr, nullptr, {}};
    bus.registration = g_dbus_connection_register_object(
        connection, object_path().c_str(), node->interfaces[0], &vtable, &bus, nullptr, nullptr);

    // An instance that is going away (a restart, a window just closed) may
    // still hold the name for a moment: try again for a few seconds.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The deadline is checked only between attempts, so a slow bus call can run past the 5
    // seconds. If the name stays busy to the end, the role remains Alone.
    while (std::chrono::steady_clock::now() < deadline) {
        NameReply reply = request_name(connection);
        if (reply == NameReply::Owned) {
            bus.owns_name = true;
            instance->role_ = Role::Primary;
            return instance;
        }
        if (reply == NameReply::Failed) return instance;
        // Under automation the forward is skipped, so the loop just asks for the name again every
        // 100 ms.
        if (!automation && forward(connection, urls)) {
            instance->role_ = Role::Forwarded;
            return instance;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return instance;
}

void SingleInstance::set_receiver(std::function<void(const std::vector<std::string>&)> receiver) {
    bus_->receiver = std::move(receiver);
    // Moved out first, so each waiting launch is delivered once, in order of arrival.
    auto waiting = std::move(bus_->waiting);
    for (const auto& urls : waiting) bus_->receiver(urls);
}

void SingleInstance::release() {
    if (!bus_->owns_name) return;
    // Cleared before the call, so a second release does nothing.
    bus_->owns_name = false;
    GVariant* reply = g_dbus_connection_call_sync(
        bus_->connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "ReleaseName", g_variant_new("(s)", bus_name().c_str()), G_VARIANT_TYPE("(u)"),
        G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
    if (reply) g_variant_unref(reply);
}

}  // namespace quor
