#pragma once
namespace quor {
// The program: start-up, the window and the event loop. Does not return.
[[noreturn]] void run(int argc, char** argv);
}  // namespace quor
