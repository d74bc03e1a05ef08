#pragma once
// Large answer batches, kept for the page to fetch from the app's own scheme.
//
// A batch handed over inside a script costs the page its text three times
// over: the program turns it into a script string (UTF-16 once the shop's
// names hold an accent: twice its bytes), the web process parses the script's
// source, then the page parses the JSON again. A batch of a megabyte or more
// goes instead as fetches of app://localhost/__quor/answers/<token>: its UTF-8
// bytes are streamed to the page, which parses them once. WebKit streams a
// scheme's answer to the page in small reads, one turn of the main loop each,
// so a batch is cut into parts that the page fetches side by side.
//
// A token is 128 random bits, handed only to the bridge's own script world,
// and good for one fetch. What a page load never fetched is dropped when the
// next one begins.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quor {

// Where the page fetches a kept part: this prefix, then the token.
inline constexpr std::string_view answer_pickup_path = "/__quor/answers/";

// One part of a kept batch: a view into the batch's one text, which lives as
// long as some part of it is still kept or being served.
struct AnswerPart {
    std::shared_ptr<const std::string> batch;
    std::size_t offset = 0;
    std::size_t size = 0;
    std::string_view bytes() const { return std::string_view(*batch).substr(offset, size); }
};

// Cuts `text` into pieces of about `part_bytes`, each ending before a byte that
// starts a UTF-8 character, so that every piece reads as text on its own.
std::vector<std::pair<std::size_t, std::size_t>> utf8_parts(std::string_view text, std::size_t part_bytes);

class AnswerPickups {
public:
    // Parts of about this size: enough of them to keep WebKit's streams busy side by side.
    static constexpr std::size_t part_bytes = std::size_t{4} << 20;

    // Keeps a batch for page load `page`; returns a token for each of its parts, in order.
    std::vector<std::string> keep(std::shared_ptr<const std::string> batch_json, std::uint64_t page);

    // The part of `token`, once: a second fetch or an unknown token finds nothing.
    std::optional<AnswerPart> take(std::string_view token);

    // Drops what pages before `page` never fetched: the bridge calls it as a
    // page load begins, so a token of the page before is worth nothing then.
    void drop_before(std::uint64_t page);

    std::size_t size() const;

private:
    struct Kept {
        AnswerPart part;
        std::uint64_t page;
    };
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Kept> kept_;
};

// The short text that tells the page where its batch waits, part by part, and
// which calls it answers (so that a fetch that fails can fail those calls
// instead of leaving them waiting): {"fetch":["/__quor/answers/<token>",…],"ids":[…]}.
std::string answer_pickup_notice(const std::vector<std::string>& tokens, const std::vector<std::int64_t>& ids);

}  // namespace quor
