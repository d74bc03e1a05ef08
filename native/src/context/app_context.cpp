/*
 * Looks up /index.html in the embedded assets and yields their count, or an error text without it.
 */
#include "context/app_context.hpp"

#include "context/asset_table.hpp"

namespace quor {

std::expected<AppContext, std::string> build_app_context() {
    auto assets = embedded_assets();
    if (!find_asset(assets, "/index.html"))
        return std::unexpected(std::string("the embedded page has no index.html"));
    return AppContext{assets.size()};
}

}  // namespace quor
