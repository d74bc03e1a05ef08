#pragma once
// The application's fixed configuration, decided at build time.

#include <string_view>

namespace quor::app_config {

inline constexpr std::string_view product_name = "Quor";
inline constexpr std::string_view version = "2.0.76";
#ifndef QUOR_APP_IDENTIFIER
#define QUOR_APP_IDENTIFIER "ar.com.quor.desktop"
#endif
inline constexpr std::string_view identifier = QUOR_APP_IDENTIFIER;

// The one window.
inline constexpr std::string_view main_window_label = "main";
inline constexpr std::string_view window_title = "Quor.";
inline constexpr int window_width = 1200;
inline constexpr int window_height = 800;
inline constexpr bool window_starts_maximized = true;

// The page is served from the embedded assets under this scheme.
inline constexpr std::string_view asset_scheme = "app";
inline constexpr std::string_view page_origin = "app://localhost";
inline constexpr std::string_view start_url = "app://localhost/index.html";

// Deep links of integrations arrive under this scheme.
inline constexpr std::string_view deep_link_scheme = "quor";

}  // namespace quor::app_config
