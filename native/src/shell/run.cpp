#include "shell/run.hpp"

#include "app/application.hpp"
#include "app/dotenv.hpp"
#include "app/env_lookup.hpp"
#include "context/app_config.hpp"
#include "context/app_context.hpp"
#include "files/temporary_files.hpp"
#include "http/tls_floor.hpp"
#include "plugins/file_drop.hpp"
#include "plugins/updater_config.hpp"
#include "shell/bridge.hpp"
#include "shell/gtk_dialogs.hpp"
#include "shell/launch.hpp"
#include "shell/main_window.hpp"
#include "shell/single_instance.hpp"
#include "shell/startup_probe.hpp"
#include "shell/window_control.hpp"

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <malloc.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace quor {

namespace {

// The context is built on a thread of its own with an 8 MiB stack.
std::expected<AppContext, std::string> build_context_on_thread() {
    struct Job {
        std::expected<AppContext, std::string> result = std::unexpected(std::string("not run"));
    } job;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 8 * 1024 * 1024);
    pthread_t thread;
    int rc = pthread_create(
        &thread, &attr,
        [](void* data) -> void* {
            static_cast<Job*>(data)->result = build_app_context();
            return nullptr;
        },
        &job);
    pthread_attr_destroy(&attr);
    if (rc != 0) {
        std::fprintf(
            stderr,
            "failed to spawn the thread with an 8 MiB stack to build the application context: %s\n",
            std::strerror(rc));
        std::exit(1);
    }
    pthread_join(thread, nullptr);
    return std::move(job.result);
}

bool has_flag(int argc, char** argv, std::string_view flag) {
    for (int i = 1; i < argc; ++i)
        if (flag == argv[i]) return true;
    return false;
}

}  // namespace

void run(int argc, char** argv) {
    startup_probe::start_from_environment();
    // The back office's large answers are read, decoded and handed to the page
    // on the worker pool's threads. glibc gives each thread an arena of its own
    // and keeps what an arena once held, so the program grew with every large
    // read (80 to 110 MB a read of 10,000 clients) and never gave it back. Two
    // arenas shared by every thread hold a read's peak once, and give it back.
    mallopt(M_ARENA_MAX, 2);
    // And back to the system, not only to the arena: a block of 1 MB or more
    // (an answer's text, its envelope, the batch for the page) is mapped on
    // its own and unmapped when freed, and an arena's free top beyond 8 MB is
    // trimmed at once. glibc's own thresholds grow with the blocks it has
    // freed, up to 64 MB kept at each arena's top, which malloc_trim does not
    // touch outside the main arena (shell/memory_return.hpp trims the rest).
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
    signal(SIGPIPE, SIG_IGN);  // a printer or child that hangs up early is an error, not death
    // Before any thread and any web view: WebKit's processes take it from here.
    require_tls_floor_for_webkit();
    bool automation = has_flag(argc, argv, "--automation");
    if (!automation) {
        // These would open an inspector port to anyone on the machine.
        unsetenv("WEBKIT_INSPECTOR_SERVER");
        unsetenv("WEBKIT_INSPECTOR_HTTP_SERVER");
    }

    // A later launch hands its deep links to the running window and ends here.
    auto start_urls = deep_link_arguments(argc, argv);
    auto instance = SingleInstance::claim(start_urls, automation);
    if (instance->role() == SingleInstance::Role::Forwarded) std::_Exit(0);

    std::error_code ec;
    load_dotenv(std::filesystem::current_path(ec));

    SharedHttpClient http;
    try {
        http = std::make_shared<const HttpClient>(ProxySettings::from_process_environment());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot create the HTTP client: %s\n", e.what());
        std::exit(1);
    }

    auto events = std::make_shared<WebViewEventSink>();
    auto dialogs = std::make_shared<GtkDialogService>();
    auto stores = std::make_shared<StoreRegistry>(default_data_dir());
    auto window_control = std::make_shared<GtkWindowControl>(
        stores, running_executable(), restart_arguments(running_executable(), argc, argv));
    window_control->before_restart([&instance] { instance->release(); });
    PluginServices services = default_plugin_services(stores);
    services.window = window_control;
    services.updater = with_test_update_channel(services.updater, automation, process_env_lookup());
    auto app = std::make_shared<const App>(stores, http, events,
                                           recording_dialogs(dialogs, services.files));
    PluginRegistry plugins = build_plugin_registry(services);
    WindowPermissions permissions = WindowPermissions::for_main_window();
    if (automation) add_automation_drop(plugins, permissions, services.files);
    auto dispatcher = make_dispatcher(app, std::move(plugins), std::move(permissions));

    auto context = build_context_on_thread();
    if (!context) {
        std::fprintf(stderr, "the generated application context failed during creation: %s\n",
                     context.error().c_str());
        std::_Exit(101);
    }

    g_set_prgname("quor");
    std::string product(app_config::product_name);
    g_set_application_name(product.c_str());
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "error while running the application: cannot open the display\n");
        std::exit(1);
    }

    MainWindow window(dispatcher, *events, MainWindowOptions{automation, services.files});
    dialogs->set_parent(window.window());
    window_control->attach(window.window());
    g_signal_connect(window.window(), "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    if (!automation) register_url_scheme_if_missing(running_executable());
    run_setup_hook_when_ready(*events, *window_control, *instance, std::move(start_urls));

    // SIGTERM, SIGINT and SIGHUP (the session or terminal went away) end the
    // program the way closing the window does.
    for (int signal_number : {SIGTERM, SIGINT, SIGHUP})
        g_unix_signal_add(
            signal_number,
            [](gpointer) -> gboolean {
                gtk_main_quit();
                return G_SOURCE_REMOVE;
            },
            nullptr);

    gtk_main();

    // A download still running is abandoned with its temporary file; every
    // open store reaches its file.
    temporary_files::remove_all();
    stores->save_all();
    std::fflush(stdout);
    std::fflush(stderr);
    // Worker threads may still be finishing a command nobody waits for any
    // more; leave without running static destructors under them.
    std::_Exit(window_control->exit_code());
}

}  // namespace quor
