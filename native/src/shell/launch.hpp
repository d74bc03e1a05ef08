#pragma once
// What a launch brings on its command line, and the setup hook that starts
// delivering deep links once the event loop is ready.

#include "app/app_services.hpp"
#include "plugins/plugin_services.hpp"
#include "shell/single_instance.hpp"

#include <string>
#include <vector>

namespace quor {

// The arguments that are links of the program's scheme ("quor:…").
std::vector<std::string> deep_link_arguments(int argc, char** argv);
// argv for a restart: the same program and options, without deep links (a
// callback is handled once).
std::vector<std::string> restart_arguments(const std::filesystem::path& executable, int argc,
                                           char** argv);

// Once the loop runs: later launches reach handle_deep_link (or just bring
// the window forward), then the start-up links are handled.
void run_setup_hook_when_ready(EventSink& events, WindowControl& window, SingleInstance& instance,
                               std::vector<std::string> start_urls);

// Makes this executable the handler of "quor:" links for the user when no
// program is registered for them yet.
void register_url_scheme_if_missing(const std::filesystem::path& executable);

}  // namespace quor
