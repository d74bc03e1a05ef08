#pragma once
// The plugin commands granted to the window "main". The application's own
// commands are not subject to it.

#include <set>
#include <string>
#include <string_view>

namespace quor {

class WindowPermissions {
public:
    explicit WindowPermissions(std::set<std::string, std::less<>> granted)
        : granted_(std::move(granted)) {}

    // The set that ships with the program.
    static WindowPermissions for_main_window();

    bool allows(std::string_view plugin_command_key) const {
        return granted_.contains(plugin_command_key);
    }

private:
    std::set<std::string, std::less<>> granted_;
};

}  // namespace quor
