#include "shell/main_window.hpp"

#include "context/app_config.hpp"
#include "plugins/desktop_notification.hpp"
#include "plugins/plugin_services.hpp"
#include "shell/asset_scheme.hpp"
#include "shell/connection_hints.hpp"
#include "shell/external_open.hpp"
#include "shell/file_drop_target.hpp"
#include "shell/navigation_rule.hpp"
#include "shell/startup_probe.hpp"
#include "shell/web_process/extension_location.hpp"
#include "shell/web_process/memory_policy.hpp"

#include <cstdio>
#include <string>
#include <thread>

namespace quor {

namespace {

// Applies the window's navigation rule (shell/navigation_rule.hpp) to what
// WebKit asks about; true when the navigation may go on in the window.
bool allowed(WebKitNavigationAction* action, bool new_window) {
    const char* raw = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    std::string uri = raw ? raw : "";
    Navigation asked{uri, new_window, webkit_navigation_action_is_user_gesture(action) != FALSE,
                     webkit_navigation_action_get_navigation_type(action) ==
                         WEBKIT_NAVIGATION_TYPE_LINK_CLICKED};
    switch (decide_navigation(asked)) {
        case NavigationOutcome::show:
            return true;
        case NavigationOutcome::open_outside:
            open_externally(uri);
            break;
        case NavigationOutcome::refuse:
            std::fprintf(stderr, "Refused a navigation away from the program's page (scheme %.*s)\n",
                         static_cast<int>(loggable_scheme(uri).size()), loggable_scheme(uri).data());
            break;
        case NavigationOutcome::refuse_quietly:
            break;
    }
    return false;
}

// WebKit asks here before a navigation makes any request, for the main frame
// and for frames inside the page alike; a refusal leaves the window as it was.
gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                          WebKitPolicyDecisionType type, gpointer) {
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
        type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
        return FALSE;
    auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
    if (allowed(action, type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)) return FALSE;
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

// A script's window.open asks for a new view without a policy decision: the
// window makes none, so nothing is loaded anywhere, and window.open answers null.
GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction* action, gpointer) {
    allowed(action, true);
    return nullptr;
}

// The page raises notifications through the browser's Notification
// interface. Only the app's own page is granted it.
gboolean on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request, gpointer) {
    if (!WEBKIT_IS_NOTIFICATION_PERMISSION_REQUEST(request)) return FALSE;
    const char* raw = webkit_web_view_get_uri(view);
    if (raw && is_own_page_uri(raw))
        webkit_permission_request_allow(request);
    else
        webkit_permission_request_deny(request);
    return TRUE;
}

gboolean on_show_notification(WebKitWebView* view, WebKitNotification* notification, gpointer) {
    const char* raw = webkit_web_view_get_uri(view);
    if (!raw || !is_own_page_uri(raw)) return TRUE;  // shown nowhere
    DesktopNotification shown{webkit_notification_get_title(notification) ?: "",
                              webkit_notification_get_body(notification) ?: "", ""};
    // The notification service may be slow or missing; the window must not wait for it.
    std::thread([shown] { show_desktop_notification(shown); }).detach();
    return TRUE;
}

void grant_notifications_to_own_page(WebKitWebContext* context) {
    std::string origin_uri = std::string(app_config::page_origin) + "/";
    WebKitSecurityOrigin* origin = webkit_security_origin_new_for_uri(origin_uri.c_str());
    GList* allowed = g_list_append(nullptr, origin);
    webkit_web_context_initialize_notification_permissions(context, allowed, nullptr);
    g_list_free(allowed);
    webkit_security_origin_unref(origin);
}

WebKitWebView* on_automation_create_view(WebKitAutomationSession*, gpointer view) {
    return WEBKIT_WEB_VIEW(view);
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer view) {
    WebKitApplicationInfo* info = webkit_application_info_new();
    std::string name(app_config::product_name);
    webkit_application_info_set_name(info, name.c_str());
    webkit_application_info_set_version(info, 2, 0, 76);
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_create_view), view);
}

}  // namespace

MainWindow::MainWindow(std::shared_ptr<const Dispatcher> dispatcher, WebViewEventSink& events,
                       MainWindowOptions options) {
    WebKitWebContext* context = web_process::new_context_with_memory_policy();
    // The shop reads Spanish (Argentina) whatever the desktop's locale: this sets
    // navigator.language, the default locale of Intl and Accept-Language alike.
    static const gchar* const page_languages[] = {"es-AR", "es", nullptr};
    webkit_web_context_set_preferred_languages(context, page_languages);
    auto pickups = std::make_shared<AnswerPickups>();
    register_asset_scheme(context, pickups);
    grant_notifications_to_own_page(context);
    web_process::load_extension(context, running_executable());
    WebKitUserContentManager* content = webkit_user_content_manager_new();

    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                         "user-content-manager", content,
                                         "is-controlled-by-automation", options.automation,
                                         nullptr));
    if (options.automation) {
        webkit_web_context_set_automation_allowed(context, TRUE);
        g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), view_);
    }
    install_bridge(content, view_, std::move(dispatcher), std::move(pickups));
    startup_probe::install(content);
    events.set_view(view_);

    WebKitSettings* settings = webkit_web_view_get_settings(view_);
    webkit_settings_set_enable_developer_extras(settings, options.automation);
    webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);
    // The window has no back button: a document the page leaves (the signed-in
    // page after a sign-out, the one before a full page load) would only stay
    // alive in memory, with its script heap and the shop's data in it.
    webkit_settings_set_enable_page_cache(settings, FALSE);
    turn_off_connection_hints(settings);

    g_signal_connect(view_, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);
    g_signal_connect(view_, "create", G_CALLBACK(on_create), nullptr);
    g_signal_connect(view_, "permission-request", G_CALLBACK(on_permission_request), nullptr);
    g_signal_connect(view_, "show-notification", G_CALLBACK(on_show_notification), nullptr);
    if (options.files) accept_file_drops(view_, options.files, events);

    window_ = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    std::string title(app_config::window_title);
    gtk_window_set_title(window_, title.c_str());
    gtk_window_set_default_size(window_, app_config::window_width, app_config::window_height);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    // Closing from automation (WebDriver's "close window") must end the window too.
    g_signal_connect_swapped(view_, "close", G_CALLBACK(gtk_widget_destroy), window_);

    std::string start(app_config::start_url);
    webkit_web_view_load_uri(view_, start.c_str());
    if (app_config::window_starts_maximized) gtk_window_maximize(window_);
    gtk_widget_show_all(GTK_WIDGET(window_));
    startup_probe::mark("window-shown");
    g_object_unref(content);
    g_object_unref(context);
}

void MainWindow::present() { gtk_window_present(window_); }

}  // namespace quor
