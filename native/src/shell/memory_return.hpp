#pragma once
// Gives the program's freed heap back to the system. glibc keeps the pages a
// large answer once filled (the reader's values, the texts made from them, the
// batch for the page) in its arenas after they are freed, for the next
// allocations: a read of 50,000 clients left the program 400 MB larger until
// the window closed. malloc_trim hands every free page of every arena back.

#include <cstddef>

namespace quor::memory_return {

// An answer this large has filled pages worth giving back once delivered.
inline constexpr std::size_t large_answer_bytes = std::size_t{1} << 20;

// And a page asset this large, once decompressed and read by WebKit (the
// entry script is about 620 kB): smaller ones leave no pages free to give.
inline constexpr std::size_t large_asset_bytes = std::size_t{256} << 10;

// Main thread: a large answer (or page asset) has been handed to the page. The heap is
// trimmed a moment after the last of a burst of them, on a worker thread: a
// trim walks every arena (tens of milliseconds after a large read), which the
// main thread must not wait for.
void after_large_answer();

// Any thread: trims every arena now, off the main thread.
void give_back_soon();

}  // namespace quor::memory_return
