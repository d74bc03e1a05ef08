#pragma once
// The messages the program sends its web process extension, shared by both
// sides. The collect message carries nothing; the answers message carries a
// batch of answers for the page, its JSON text's bytes in a sealed memory
// file (batch_message.hpp).

namespace quor::web_process {

// Asks the page's web process to collect its script heap and give back what it
// freed; the extension answers with a message of the same name once it asked.
inline constexpr const char* collect_message = "quor:collect-garbage";

// Hands a large batch of answers to the page (batch_message.hpp): the page gets
// it as the "quor:ipc-reply" event that carries every batch. The extension
// answers with a message of the same name once the page has it coming.
inline constexpr const char* answers_message = "quor:answers";

// The extension's module, and the folder it lies in beside `quor` in the
// build tree (its own folder: WebKit loads every module a folder holds).
inline constexpr const char* extension_module = "quor-web-process.so";
inline constexpr const char* extension_folder = "web-process";

}  // namespace quor::web_process
