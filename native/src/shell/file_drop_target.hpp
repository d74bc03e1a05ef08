#pragma once
// The web view as a drop target for files: a drop of local files is taken
// from the web view (which would otherwise leave the page for the file) and
// delivered as "file-drop" (plugins/file_drop.hpp). Other drops, such as text
// dragged inside the page, stay the web view's.

#include "app/app_services.hpp"
#include "plugins/file_grants.hpp"

#include <webkit2/webkit2.h>

#include <memory>

namespace quor {

void accept_file_drops(WebKitWebView* view, std::shared_ptr<FileGrants> files, EventSink& events);

}  // namespace quor
