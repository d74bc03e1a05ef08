#include "shell/memory_return.hpp"

#include "app/dispatcher.hpp"

#include <glib.h>
#include <malloc.h>

namespace quor::memory_return {

namespace {

// Answers often come in bursts (a screen's reads): one trim after the last.
constexpr guint settle_ms = 1000;
guint pending_trim = 0;  // main thread only

}  // namespace

void give_back_soon() {
    spawn_task([] { malloc_trim(0); });
}

void after_large_answer() {
    if (pending_trim != 0) g_source_remove(pending_trim);
    pending_trim = g_timeout_add(settle_ms, [](gpointer) -> gboolean {
        pending_trim = 0;
        give_back_soon();
        return G_SOURCE_REMOVE;
    }, nullptr);
}

}  // namespace quor::memory_return
