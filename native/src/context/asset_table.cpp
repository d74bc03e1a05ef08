/*
 * Turns a request path into the uncompressed bytes of an embedded entry. serve_asset normalises
 * the path and tries candidates through find_asset, a binary search; the first hit is decompressed
 * into a fresh string. A missing entry and a failed decompression both come back as nullopt.
 */
#include "context/asset_table.hpp"

#include <brotli/decode.h>

#include <algorithm>

namespace quor {

const EmbeddedAsset* find_asset(std::span<const EmbeddedAsset> table, std::string_view path) {
    auto it = std::lower_bound(table.begin(), table.end(), path,
                               [](const EmbeddedAsset& a, std::string_view p) { return a.path < p; });
    // lower_bound gives the first entry not less than path, which may be a different one.
    if (it == table.end() || it->path != path) return nullptr;
    return &*it;
}

namespace {

std::optional<std::string> decompress(const EmbeddedAsset& asset) {
    std::string out(asset.size, '\0');
    // Holds the buffer's capacity going in and the bytes written coming out, so the later
    // comparison catches a short result.
    size_t size = asset.size;
    auto result = BrotliDecoderDecompress(asset.compressed_size, asset.data, &size,
                                          reinterpret_cast<uint8_t*>(out.data()));
    if (result != BROTLI_DECODER_RESULT_SUCCESS || size != asset.size) return std::nullopt;
    return out;
}

}  // namespace

std::optional<ServedAsset> serve_asset(std::span<const EmbeddedAsset> table,
                                       std::string_view request_path) {
    std::string path(request_path.empty() ? "/" : request_path);
    if (path.front() != '/') path.insert(path.begin(), '/');
    // A request for "docs/" gives path "/docs/" and trimmed "/docs", so the candidates are
    // "/docs/", "/docs.html", "/docs/index.html" and "/index.html".
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();

    const EmbeddedAsset* asset = nullptr;
    if (path == "/") {
        asset = find_asset(table, "/index.html");
    } else {
        for (const std::string& candidate :
             {path, trimmed + ".html", trimmed + "/index.html", std::string("/index.html")}) {
            asset = find_asset(table, candidate);
            if (asset) break;
        }
    }
    if (!asset) return std::nullopt;
    auto bytes = decompress(*asset);
    if (!bytes) return std::nullopt;
    return ServedAsset{std::string(asset->path), asset->mime, std::move(*bytes)};
}

}  // namespace quor
