#include "app/batch_pieces.hpp"

#include <cstring>

namespace quor {

namespace {

constexpr std::size_t deepest = 512;

struct Frame {
    bool is_list = false;
    std::size_t open = 0;     // where its bracket stands
    std::size_t entries = 0;  // a list's entries ended so far
    bool in_entry = false;    // a list: an entry has begun and not yet ended
    std::size_t entry_begin = 0;
    bool expects_key = false;   // an object: the next string is a member name
    std::size_t key_begin = 0;  // an object: the last member name's string
    std::size_t key_end = 0;
    std::size_t first_bound = 0;  // a list: where its entries' spans start in `bounds`
    std::size_t cuttable = 0;     // a list: the bytes of its entries no longer than a piece
};

bool ends_scalar(char c) {
    return c == ',' || c == ']' || c == '}' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Runs of whole entries, each ended by the entry that brings it to `piece_bytes`.
std::vector<std::pair<std::size_t, std::size_t>> runs_of(
    const std::vector<std::pair<std::size_t, std::size_t>>& bounds, std::size_t from,
    std::size_t piece_bytes) {
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    std::size_t begin = bounds[from].first;
    for (std::size_t k = from; k < bounds.size(); ++k) {
        const bool last = k + 1 == bounds.size();
        if (last || bounds[k].second - begin >= piece_bytes) {
            runs.emplace_back(begin, bounds[k].second);
            if (!last) begin = bounds[k + 1].first;
        }
    }
    return runs;
}

std::string path_of(std::string_view batch, const std::vector<Frame>& above) {
    std::string path = "[";
    for (const Frame& frame : above) {
        if (path.size() > 1) path += ',';
        if (frame.is_list)
            path += std::to_string(frame.entries);
        else
            path.append(batch.substr(frame.key_begin, frame.key_end - frame.key_begin));
    }
    path += ']';
    return path;
}

}  // namespace

std::optional<BatchPieces> find_batch_pieces(std::string_view batch, std::size_t piece_bytes) {
    if (piece_bytes == 0) return std::nullopt;
    std::vector<Frame> stack;
    // [begin, end) of every ended entry of the lists still open, innermost last.
    std::vector<std::pair<std::size_t, std::size_t>> bounds;
    std::optional<BatchPieces> best;
    std::size_t best_cuttable = 0;
    std::size_t last_end = 0;  // one past the last value ended
    const char* const text = batch.data();
    const std::size_t size = batch.size();

    const auto begin_value = [&](std::size_t at) {
        if (stack.empty() || !stack.back().is_list || stack.back().in_entry) return;
        stack.back().in_entry = true;
        stack.back().entry_begin = at;
    };
    const auto end_entry = [&] {
        Frame& list = stack.back();
        if (!list.in_entry) return;
        bounds.emplace_back(list.entry_begin, last_end);
        if (last_end - list.entry_begin <= piece_bytes)
            list.cuttable += last_end - list.entry_begin;
        list.in_entry = false;
        ++list.entries;
    };

    std::size_t i = 0;
    while (i < size) {
        const char c = text[i];
        switch (c) {
            case ' ':
            case '\t':
            case '\n':
            case '\r':
                ++i;
                break;
            case '"': {
                std::size_t j = i + 1;
                for (;;) {
                    const void* quote = j < size ? std::memchr(text + j, '"', size - j) : nullptr;
                    if (!quote) return std::nullopt;
                    const std::size_t q = static_cast<const char*>(quote) - text;
                    std::size_t slashes = 0;
                    while (q - slashes > i + 1 && text[q - slashes - 1] == '\\') ++slashes;
                    j = q + 1;
                    if (slashes % 2 == 0) break;
                }
                if (!stack.empty() && !stack.back().is_list && stack.back().expects_key) {
                    stack.back().expects_key = false;
                    stack.back().key_begin = i;
                    stack.back().key_end = j;
                } else {
                    begin_value(i);
                }
                last_end = j;
                i = j;
                break;
            }
            case '{':
            case '[':
                begin_value(i);
                if (stack.size() == deepest) return std::nullopt;
                stack.push_back(Frame{.is_list = c == '[',
                                      .open = i,
                                      .expects_key = c == '{',
                                      .first_bound = bounds.size()});
                ++i;
                break;
            case '}':
            case ']': {
                if (stack.empty() || stack.back().is_list != (c == ']')) return std::nullopt;
                // A list's last entry ends at its last value, before the bracket.
                if (c == ']') end_entry();
                Frame frame = stack.back();
                stack.pop_back();
                // The list that leaves the most text in pieces of a piece's size
                // at most: the table's rows, not the batch around its one answer.
                if (frame.is_list && frame.cuttable >= 2 * piece_bytes &&
                    frame.cuttable > best_cuttable) {
                    auto runs = runs_of(bounds, frame.first_bound, piece_bytes);
                    if (runs.size() >= 2) {
                        best =
                            BatchPieces{path_of(batch, stack), frame.open, i + 1, std::move(runs)};
                        best_cuttable = frame.cuttable;
                    }
                }
                if (frame.is_list) bounds.resize(frame.first_bound);
                last_end = i + 1;
                ++i;
                break;
            }
            case ',':
                if (stack.empty()) return std::nullopt;
                if (stack.back().is_list)
                    end_entry();
                else
                    stack.back().expects_key = true;
                ++i;
                break;
            case ':':
                ++i;
                break;
            default: {
                begin_value(i);
                std::size_t j = i + 1;
                while (j < size && !ends_scalar(text[j])) ++j;
                last_end = j;
                i = j;
                break;
            }
        }
    }
    if (!stack.empty()) return std::nullopt;
    return best;
}

std::string batch_skeleton(std::string_view batch, const BatchPieces& cut) {
    std::string skeleton;
    skeleton.reserve(batch.size() - (cut.list_end - cut.list_begin) + 2);
    skeleton.append(batch.substr(0, cut.list_begin));
    skeleton += "[]";
    skeleton.append(batch.substr(cut.list_end));
    return skeleton;
}

}  // namespace quor
