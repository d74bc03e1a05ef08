#pragma once
// The built page, linked into the executable as Brotli-compressed entries
// sorted by path. Requests are resolved the way a static site would be: the
// path itself, then path + ".html", then path + "/index.html", and finally
// "index.html", so that every route of the page's router loads or reloads.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quor {

struct EmbeddedAsset {
    std::string_view path;  // from the page root, beginning with "/"
    std::string_view mime;
    const unsigned char* data;
    std::size_t compressed_size;
    std::size_t size;  // uncompressed
};

// Generated at build time.
std::span<const EmbeddedAsset> embedded_assets();
// "'sha256-…'" CSP source expressions of the script assets.
std::span<const std::string_view> script_hashes();

const EmbeddedAsset* find_asset(std::span<const EmbeddedAsset> table, std::string_view path);

struct ServedAsset {
    std::string path;  // the entry that answered
    std::string_view mime;
    std::string bytes;  // uncompressed
};

// Resolves a request path (query and fragment already removed) to its bytes.
std::optional<ServedAsset> serve_asset(std::span<const EmbeddedAsset> table,
                                       std::string_view request_path);
inline std::optional<ServedAsset> serve_asset(std::string_view request_path) {
    return serve_asset(embedded_assets(), request_path);
}

}  // namespace quor
