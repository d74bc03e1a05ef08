// Build-time generator: compresses every file of the built page (web/dist)
// with Brotli and writes a C++ source that links the compressed bytes into the
// executable, with each file's MIME type and the CSP hashes of the scripts.
//
//   gen_asset_table <dist-dir> <out-dir>
//
// The source is rewritten only when its content changes, so an unchanged page
// does not relink the program.

#include <brotli/encode.h>
#include <sodium.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

bool write_if_changed(const fs::path& path, const std::string& content) {
    if (fs::exists(path) && read_file(path) == content) return false;
    fs::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary);
        out << content;
    }
    fs::rename(tmp, path);
    return true;
}

std::string mime_for(const fs::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    if (ext == ".html") return "text/html";
    if (ext == ".js" || ext == ".mjs") return "text/javascript";
    if (ext == ".css") return "text/css";
    if (ext == ".svg") return "image/svg+xml";
    if (ext == ".webp") return "image/webp";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".gif") return "image/gif";
    if (ext == ".ico") return "image/x-icon";
    if (ext == ".json" || ext == ".map") return "application/json";
    if (ext == ".woff2") return "font/woff2";
    if (ext == ".woff") return "font/woff";
    if (ext == ".ttf") return "font/ttf";
    if (ext == ".wasm") return "application/wasm";
    if (ext == ".txt") return "text/plain";
    return "application/octet-stream";
}

std::string compress(const std::string& input) {
    size_t size = BrotliEncoderMaxCompressedSize(input.size());
    if (size == 0) size = input.size() + 1024;
    std::string out(size, '\0');
    if (!BrotliEncoderCompress(9, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, input.size(),
                               reinterpret_cast<const uint8_t*>(input.data()), &size,
                               reinterpret_cast<uint8_t*>(out.data())))
        throw std::runtime_error("brotli compression failed");
    out.resize(size);
    return out;
}

std::string script_hash(const std::string& content) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(content.data()),
                       content.size());
    char b64[sodium_base64_ENCODED_LEN(crypto_hash_sha256_BYTES, sodium_base64_VARIANT_ORIGINAL)];
    sodium_bin2base64(b64, sizeof b64, digest, sizeof digest, sodium_base64_VARIANT_ORIGINAL);
    return "'sha256-" + std::string(b64) + "'";
}

std::string c_string(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: gen_asset_table <dist-dir> <out-dir>\n";
        return 2;
    }
    if (sodium_init() < 0) return 1;
    fs::path dist = fs::absolute(argv[1]);
    fs::path out_dir = fs::absolute(argv[2]);
    if (!fs::is_regular_file(dist / "index.html")) {
        std::cerr << "gen_asset_table: " << (dist / "index.html").string()
                  << " is missing; build the page first (npm run build in web/)\n";
        return 1;
    }
    fs::create_directories(out_dir / "blobs");

    struct Entry {
        std::string key, mime, blob, hash;
        size_t size, compressed;
    };
    std::vector<Entry> entries;
    for (const auto& item : fs::recursive_directory_iterator(dist)) {
        if (!item.is_regular_file()) continue;
        std::string content = read_file(item.path());
        std::string key = "/" + fs::relative(item.path(), dist).generic_string();
        std::string compressed = compress(content);
        fs::path blob = out_dir / "blobs" / (std::to_string(entries.size()) + ".br");
        if (blob.string().find_first_of("\"\\") != std::string::npos)
            throw std::runtime_error("the build directory path must not hold quotes or backslashes");
        write_if_changed(blob, compressed);
        std::string mime = mime_for(item.path());
        entries.push_back({key, mime, blob.string(),
                           mime == "text/javascript" ? script_hash(content) : "", content.size(),
                           compressed.size()});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.key < b.key; });

    std::ostringstream src;
    src << "// Generated by gen_asset_table from the built page. Do not edit.\n"
        << "#include \"context/asset_table.hpp\"\n\n";
    for (size_t i = 0; i < entries.size(); ++i) {
        // The content hash in the comment makes the source change whenever a blob does.
        src << "// " << entries[i].key << " " << script_hash(read_file(entries[i].blob)) << "\n"
            << "__asm__(\".section .rodata\\n.balign 16\\n.local quor_asset_" << i
            << "\\nquor_asset_" << i << ":\\n.incbin \\\"" << entries[i].blob
            << "\\\"\\n.previous\\n\");\n"
            << "extern \"C\" const unsigned char quor_asset_" << i << "[] __asm__(\"quor_asset_"
            << i << "\");\n";
    }
    src << "\nnamespace quor {\n\nnamespace {\nconstexpr EmbeddedAsset table[] = {\n";
    for (size_t i = 0; i < entries.size(); ++i)
        src << "    {" << c_string(entries[i].key) << ", " << c_string(entries[i].mime)
            << ", quor_asset_" << i << ", " << entries[i].compressed << ", " << entries[i].size
            << "},\n";
    src << "};\nconstexpr std::string_view hashes[] = {\n";
    size_t hash_count = 0;
    for (const auto& e : entries)
        if (!e.hash.empty()) {
            src << "    " << c_string(e.hash) << ",\n";
            ++hash_count;
        }
    if (hash_count == 0) src << "    \"\",\n";
    src << "};\n}  // namespace\n\n"
        << "std::span<const EmbeddedAsset> embedded_assets() { return table; }\n"
        << "std::span<const std::string_view> script_hashes() { return std::span(hashes, "
        << hash_count << "); }\n\n}  // namespace quor\n";
    write_if_changed(out_dir / "asset_table.cpp", src.str());
    return 0;
}
