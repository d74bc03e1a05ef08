/*
 * Cuts a batch of answers at character boundaries and holds the parts under random tokens until
 * the page fetches them. keep() stores the parts, answer_pickup_notice() turns the returned tokens
 * into paths, and take() hands a part out by removing its entry. The map is the state they share,
 * and each method of the class locks mutex_ around it.
 */
#include "app/answer_pickups.hpp"

#include <nlohmann/json.hpp>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace quor {

namespace {

std::string random_token() {
    // Runs once, on the first call; sodium_init() returns 1 when the library was already set up,
    // so only a negative result is a failure.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("no random source");
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    // sodium_bin2hex also writes a closing zero: 16 bytes need 33 characters, of which the token
    // takes 32.
    std::array<char, bytes.size() * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    return std::string(hex.data(), bytes.size() * 2);
}

bool continues_a_character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::vector<std::pair<std::size_t, std::size_t>> utf8_parts(std::string_view text, std::size_t part_bytes) {
    const auto starts_a_character = [&](std::size_t at) { return at >= text.size() || !continues_a_character(text[at]); };
    std::vector<std::pair<std::size_t, std::size_t>> parts;
    std::size_t start = 0;
    while (start < text.size()) {
        // A part size of 0 counts as 1, so the loop always moves forward.
        const std::size_t end = std::min(text.size(), start + std::max<std::size_t>(part_bytes, 1));
        // A character is at most four bytes: its start is at most three bytes
        // back, or (when the part would be empty) three ahead; stray
        // continuation bytes are cut where they stand.
        std::size_t cut = end;
        bool found = false;
        // With parts of 2 bytes, "aé" (61 C3 A9) has end = 2 inside the é; one step back finds C3,
        // giving (0,1) and then (1,2).
        for (std::size_t back = 0; back <= 3 && end - back > start && !found; ++back)
            if (starts_a_character(end - back)) cut = end - back, found = true;
        for (std::size_t ahead = 1; ahead <= 3 && end + ahead <= text.size() && !found; ++ahead)
            if (starts_a_character(end + ahead)) cut = end + ahead, found = true;
        parts.emplace_back(start, cut - start);
        start = cut;
    }
    return parts;
}

std::vector<std::string> AnswerPickups::keep(std::shared_ptr<const std::string> batch, std::uint64_t page) {
    std::vector<std::string> tokens;
    std::lock_guard lock(mutex_);
    for (auto [offset, size] : utf8_parts(*batch, part_bytes)) {
        auto token = random_token();
        // Each part holds its own reference to the batch, so the text outlives the caller's
        // pointer.
        kept_.insert_or_assign(token, Kept{AnswerPart{batch, offset, size}, page});
        tokens.push_back(std::move(token));
    }
    return tokens;
}

std::optional<AnswerPart> AnswerPickups::take(std::string_view token) {
    std::lock_guard lock(mutex_);
    auto found = kept_.find(std::string(token));
    if (found == kept_.end()) return std::nullopt;
    // Moved out first, because erase destroys the entry.
    auto part = std::move(found->second.part);
    kept_.erase(found);
    return part;
}

void AnswerPickups::drop_before(std::uint64_t page) {
    std::lock_guard lock(mutex_);
    std::erase_if(kept_, [page](const auto& entry) { return entry.second.page < page; });
}

std::size_t AnswerPickups::size() const {
    std::lock_guard lock(mutex_);
    return kept_.size();
}

std::string answer_pickup_notice(const std::vector<std::string>& tokens, const std::vector<std::int64_t>& ids) {
    nlohmann::ordered_json notice;
    // Set as an array up front, so an empty token list is written as [] and not null.
    notice["fetch"] = nlohmann::ordered_json::array();
    for (const auto& token : tokens) notice["fetch"].push_back(std::string(answer_pickup_path) + token);
    notice["ids"] = ids;
    return notice.dump();
}

}  // namespace quor
