#pragma once
// minisign signatures, as the update packages carry them. Both forms are
// accepted: "ED" (the Ed25519 signature covers the BLAKE2b-512 hash of the
// file) and the legacy "Ed" (it covers the file itself). The key id of the
// signature must be the key's, and the trusted comment's global signature
// (over the signature and the comment) must verify too, so neither the file
// nor the comment can be changed.

#include <array>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace quor {

struct MinisignPublicKey {
    std::array<unsigned char, 8> key_id{};
    std::array<unsigned char, 32> key{};
};

// The key as a minisign public-key file (comment line and key line), that
// file's Base64 text, or the bare key line.
std::expected<MinisignPublicKey, std::string> parse_minisign_public_key(std::string_view text);

struct VerifiedSignature {
    std::string trusted_comment;
};

// signature: a .minisig file's text or that text in Base64.
std::expected<VerifiedSignature, std::string> verify_minisign(std::string_view message,
                                                              std::string_view signature,
                                                              const MinisignPublicKey& key);

}  // namespace quor
