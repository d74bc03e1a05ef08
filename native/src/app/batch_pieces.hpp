#pragma once
// Where a large batch of answers can be cut, so the page reads it in pieces
// between frames instead of in one parse of tens of megabytes (a whole table
// of the shop: most of a second on the page's only thread, the window
// answering nothing meanwhile).
//
// A batch that large is nearly all one list (the rows of a table), so the cut
// is made there: the list with the most text in entries no longer than a
// piece (the rows, not the batch around its one answer), taken apart into runs
// of whole entries of about `piece_bytes` each. What is left, the
// skeleton, is the text with that list written as `[]`; the page parses the
// pieces one at a time, then the skeleton, and puts the rows back at `path`.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

struct BatchPieces {
    // From the batch's top down to the list: member names as the JSON strings
    // they stand as in the text, entry positions as numbers ([0,"value",...]).
    std::string path_json;
    // The list's `[` and one past its `]`.
    std::size_t list_begin = 0;
    std::size_t list_end = 0;
    // [begin, end) of each piece: whole entries and the commas between them,
    // neither the list's brackets nor the commas between pieces.
    std::vector<std::pair<std::size_t, std::size_t>> pieces;
};

// The cut of `batch`, or nothing when it is not worth one (no list with two
// pieces' worth of such entries) or the text is not a JSON value the scan can follow (a
// list nested past 512 levels, unbalanced brackets): the page then reads the
// batch whole, as before, and its parse says what is wrong with it.
std::optional<BatchPieces> find_batch_pieces(std::string_view batch, std::size_t piece_bytes);

// The batch without its list: everything before and after it, with `[]` in its place.
std::string batch_skeleton(std::string_view batch, const BatchPieces& cut);

}  // namespace quor
