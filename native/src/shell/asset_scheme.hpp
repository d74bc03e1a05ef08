#pragma once
#include "app/answer_pickups.hpp"

#include <webkit2/webkit2.h>

#include <memory>

namespace quor {
// Serves the embedded page under app://localhost/… on the given context, and
// under app://localhost/__quor/answers/… the large answer batches waiting in
// `pickups`, each once.
void register_asset_scheme(WebKitWebContext* context, std::shared_ptr<AnswerPickups> pickups);
}  // namespace quor
