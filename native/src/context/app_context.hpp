#pragma once
// What the program carries about itself, checked once at start-up before the
// window opens: the embedded page must hold its document.

#include "context/window_permissions.hpp"

#include <expected>
#include <string>

namespace quor {

struct AppContext {
    std::size_t asset_count = 0;
};

std::expected<AppContext, std::string> build_app_context();

}  // namespace quor
