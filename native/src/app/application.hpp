#pragma once
// Assembles the command dispatcher from its parts; shared by the window build
// and the command-line driver so both answer every command the same way.

#include "app/dispatcher.hpp"
#include "plugins/plugin_services.hpp"

#include <memory>

namespace quor {

// The plugins every build has, in their order of registration.
PluginRegistry build_plugin_registry(const PluginServices& services);
// The same without a window (the user's scope, the built-in update channel).
PluginRegistry build_plugin_registry();

// The window's permissions unless told otherwise (a test-only command under
// --automation is granted on top of them).
std::shared_ptr<const Dispatcher> make_dispatcher(
    std::shared_ptr<const App> app, PluginRegistry plugins,
    WindowPermissions permissions = WindowPermissions::for_main_window());

}  // namespace quor
