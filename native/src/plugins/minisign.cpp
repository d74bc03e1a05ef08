/*
 * Reads minisign public keys and checks signatures with libsodium. Both entry points take their
 * text through file_text and lines_of, then decode the Base64 lines into fixed layouts whose sizes
 * are checked before bytes are used. verify_minisign checks the format first, then the key id,
 * then the signature over the message and last the one over the trusted comment, which it returns
 * only when everything has passed.
 */
#include "plugins/minisign.hpp"

#include "plugins/base64.hpp"

#include <sodium.h>

#include <cstring>
#include <optional>
#include <vector>

namespace quor {

namespace {

constexpr std::string_view untrusted_prefix = "untrusted comment:";
constexpr std::string_view trusted_prefix = "trusted comment: ";

// A final newline adds no empty line, but blank lines in between are kept, since callers pick
// lines by position. "a\r\nb\n" gives "a" and "b".
std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::string trim(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return "";
    size_t end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

// The file's text, whether given as is or Base64-encoded (the update channel's form).
std::string file_text(std::string_view given) {
    // The decoded form is used only if it starts with the comment prefix. A bare key line is valid
    // Base64 too, and this test keeps it from being replaced by its raw bytes.
    std::string text = trim(given);
    if (!text.starts_with(untrusted_prefix))
        if (auto decoded = base64_decode(text); decoded && decoded->starts_with(untrusted_prefix))
            text = std::move(*decoded);
    return text;
}

bool sodium_ready() {
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // a failure. The static runs it once, even with several threads, and keeps the outcome.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

}  // namespace

std::expected<MinisignPublicKey, std::string> parse_minisign_public_key(std::string_view text) {
    std::string file = file_text(text);
    auto lines = lines_of(file);
    std::string key_line = lines.empty() ? "" : lines.front();
    // With a comment line first, the key is on the second line; otherwise the first line is the
    // key itself. A comment with nothing after it leaves an empty key line, which fails the size
    // check.
    if (key_line.starts_with(untrusted_prefix)) key_line = lines.size() > 1 ? lines[1] : "";
    auto bytes = base64_decode(trim(key_line));
    // The layout is 2 bytes of algorithm, 8 of key id and 32 of key, 42 in all. The size is tested
    // first so that the copies from offsets 2 and 10 stay inside the buffer.
    if (!bytes || bytes->size() != 2 + 8 + 32 || bytes->substr(0, 2) != "Ed")
        return std::unexpected(std::string("the update public key is not a minisign public key"));
    MinisignPublicKey key;
    std::memcpy(key.key_id.data(), bytes->data() + 2, 8);
    std::memcpy(key.key.data(), bytes->data() + 10, 32);
    return key;
}

std::expected<VerifiedSignature, std::string> verify_minisign(std::string_view message,
                                                              std::string_view signature,
                                                              const MinisignPublicKey& key) {
    if (!sodium_ready()) return std::unexpected(std::string("the signature library did not start"));
    auto lines = lines_of(file_text(signature));
    // The four lines are the untrusted comment, the signature, the trusted comment and the global
    // signature. The count is tested before lines are indexed, and further lines are ignored.
    if (lines.size() < 4 || !lines[0].starts_with(untrusted_prefix) ||
        !lines[2].starts_with(trusted_prefix))
        return std::unexpected(std::string("the update signature is not a minisign signature"));
    auto sig = base64_decode(trim(lines[1]));
    auto global = base64_decode(trim(lines[3]));
    // The signature line holds 2 + 8 + 64 = 74 bytes, so the signature proper starts at offset 10;
    // the global signature is a bare 64 bytes.
    if (!sig || sig->size() != 2 + 8 + 64 || !global || global->size() != 64)
        return std::unexpected(std::string("the update signature is not a minisign signature"));
    std::string algorithm = sig->substr(0, 2);
    if (algorithm != "ED" && algorithm != "Ed")
        return std::unexpected("unknown signature algorithm " + algorithm);
    // The id only tells which key was meant, and comparing it first gives a clearer message than a
    // failed verification would. The proof is in the checks below.
    if (std::memcmp(sig->data() + 2, key.key_id.data(), 8) != 0)
        return std::unexpected(std::string("the update was signed with another key"));
    const auto* signature_bytes = reinterpret_cast<const unsigned char*>(sig->data() + 10);

    int verified;
    if (algorithm == "ED") {
        // BYTES_MAX is 64, which makes this the BLAKE2b-512 hash that "ED" signatures cover; a
        // shorter digest would never verify.
        unsigned char digest[crypto_generichash_BYTES_MAX];
        crypto_generichash(digest, sizeof digest,
                           reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                           nullptr, 0);
        verified =
            crypto_sign_verify_detached(signature_bytes, digest, sizeof digest, key.key.data());
    } else {
        verified = crypto_sign_verify_detached(
            signature_bytes, reinterpret_cast<const unsigned char*>(message.data()), message.size(),
            key.key.data());
    }
    if (verified != 0)
        return std::unexpected(std::string("the update's signature does not match its content"));

    // The comment is taken without its prefix but otherwise untrimmed, because the global
    // signature covers its exact bytes, appended to the 64 signature bytes. Trimming it here could
    // make a valid signature fail.
    std::string comment = lines[2].substr(trusted_prefix.size());
    std::string signed_comment(reinterpret_cast<const char*>(signature_bytes), 64);
    signed_comment += comment;
    if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(global->data()),
                                    reinterpret_cast<const unsigned char*>(signed_comment.data()),
                                    signed_comment.size(), key.key.data()) != 0)
        return std::unexpected(std::string("the update's trusted comment was changed"));
    return VerifiedSignature{comment};
}

}  // namespace quor
