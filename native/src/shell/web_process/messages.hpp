#pragma once
// The one message the program sends its web process extension, shared by both
// sides. It carries nothing: the extension does one thing, whatever comes.

namespace quor::web_process {

// Asks the page's web process to collect its script heap and give back what it
// freed; the extension answers with a message of the same name once it asked.
inline constexpr const char* collect_message = "quor:collect-garbage";

// The extension's module, and the folder it lies in beside `quor` in the
// build tree (its own folder: WebKit loads every module a folder holds).
inline constexpr const char* extension_module = "quor-web-process.so";
inline constexpr const char* extension_folder = "web-process";

}  // namespace quor::web_process
