/*
 * Checks how serve_asset maps a request path to an embedded file and unpacks its content. The
 * helpers build a small table of Brotli-compressed entries in memory, and the tests look paths up
 * in it.
 */
#include "context/asset_table.hpp"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <vector>

using namespace quor;

namespace {

// The size variable goes in as the room available and comes back as the bytes written, so the
// final resize trims the unused tail.
std::string brotli(const std::string& input) {
    size_t size = BrotliEncoderMaxCompressedSize(input.size()) + 16;
    std::string out(size, '\0');
    BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, input.size(),
                          reinterpret_cast<const uint8_t*>(input.data()), &size,
                          reinterpret_cast<uint8_t*>(out.data()));
    out.resize(size);
    return out;
}

struct Table {
    std::vector<std::string> blobs;
    std::vector<EmbeddedAsset> entries;
    Table(std::initializer_list<std::pair<std::string_view, std::string>> files) {
        // The entries point into the blobs' own memory. Without this reserve, a growing vector
        // would move its strings, and short ones keep their bytes inside the string object, so
        // earlier entries would dangle.
        blobs.reserve(files.size());
        for (const auto& [path, content] : files) {
            blobs.push_back(brotli(content));
            entries.push_back({path, "text/plain",
                               reinterpret_cast<const unsigned char*>(blobs.back().data()),
                               blobs.back().size(), content.size()});
        }
    }
};

}  // namespace

TEST(AssetTable, ResolutionOrder) {
    // Sorted by path, as the generator writes them.
    Table table({{"/about.html", "about page"},
                 {"/assets/app.js", "script"},
                 {"/docs/index.html", "docs index"},
                 {"/index.html", "the page"}});
    struct Case {
        const char* request;
        const char* served;
    };
    // An exact path wins, then the path with .html, then index.html in that directory. Anything
    // else gets the main page, even a missing script, so the page can handle its own routes such
    // as /clientes/123/detalle.
    const Case cases[] = {
        {"/", "/index.html"},
        {"", "/index.html"},
        {"/assets/app.js", "/assets/app.js"},
        {"/about", "/about.html"},
        {"/docs", "/docs/index.html"},
        {"/docs/", "/docs/index.html"},
        {"/clientes/123/detalle", "/index.html"},
        {"/assets/missing.js", "/index.html"},
    };
    for (const auto& c : cases) {
        auto asset = serve_asset(table.entries, c.request);
        ASSERT_TRUE(asset.has_value()) << c.request;
        EXPECT_EQ(asset->path, c.served) << c.request;
    }
    EXPECT_EQ(serve_asset(table.entries, "/assets/app.js")->bytes, "script");
}

TEST(AssetTable, CorruptEntryIsNotServed) {
    static const unsigned char garbage[] = {1, 2, 3, 4};
    EmbeddedAsset entry{"/index.html", "text/html", garbage, sizeof garbage, 100};
    // The path does resolve to this entry, so the refusal has to come from its content.
    EXPECT_FALSE(serve_asset(std::span(&entry, 1), "/").has_value());
}
