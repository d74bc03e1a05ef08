#pragma once
// In the web process: a large batch handed to the page in pieces (app/batch_pieces.hpp
// says where it is cut), one piece a turn of the page's main loop, so the
// page reads it between frames and answers the user meanwhile.
//
// The page gets, in order: each piece as a "quor:ipc-piece" event (its rows'
// text, entries separated by commas), then in one task "quor:ipc-pieces" (the
// path where the rows go and how many pieces there were, as JSON text) and
// the batch without its rows as the "quor:ipc-reply" event every batch comes
// as. Batches cut in pieces go one after another, never interleaved.

#include "app/batch_pieces.hpp"

#include <webkit2/webkit-web-extension.h>

namespace quor::web_process {

// About this much of the rows a piece: made the page's text and read by it in
// a few tens of milliseconds, on a loaded machine too.
inline constexpr std::size_t page_piece_bytes = 2u << 20;

// Starts handing `batch` (held until done) to `page` in the pieces of `cut`,
// after any batch handed so before it; false when the page has no document to
// hand it to. Stops, dropping the rest, if the page shows another document
// meanwhile: its calls went with the document they were made in.
bool hand_in_pieces(WebKitWebPage* page, GBytes* batch, BatchPieces cut);

}  // namespace quor::web_process
