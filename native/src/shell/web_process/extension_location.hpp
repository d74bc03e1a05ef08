#pragma once
// Where the web process extension lies, and telling WebKit to load it. It lies
// beside the executable when run from the build tree, and under
// lib/quor/web-process next to the executable's bin/ once installed. Without
// it the window works as before; its web process just keeps what it freed
// until its engine collects on its own.

#include <webkit2/webkit2.h>

#include <filesystem>
#include <optional>

namespace quor::web_process {

// The folder holding the extension's module for the executable at
// `executable`, or nothing when neither place has it.
std::optional<std::filesystem::path> extension_directory(const std::filesystem::path& executable);

// Before the context's first web view: the context's web processes load the
// extension, when there is one.
void load_extension(WebKitWebContext* context, const std::filesystem::path& executable);

}  // namespace quor::web_process
