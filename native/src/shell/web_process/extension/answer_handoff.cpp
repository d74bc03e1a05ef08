#include "shell/web_process/extension/answer_handoff.hpp"

#include "shell/web_process/batch_message.hpp"
#include "shell/web_process/extension/batch_in_pieces.hpp"
#include "shell/web_process/extension/extension_page.hpp"

#include <string>
#include <string_view>

namespace quor::web_process {

namespace {

// Dispatched from a task of its own, as the bridge's helper does: the page's
// promises then settle when that task ends, as after any event.
constexpr const char* hand_over =
    "(batch) => { setTimeout(() => dispatchEvent(new CustomEvent('quor:ipc-reply', { detail: batch })), 0); }";

}  // namespace

bool hand_answers_to_page(WebKitWebPage* page, WebKitUserMessage* message) {
    if (!shows_own_page(page) || !main_frame_of(page)) return false;
    // Mapped from the message's sealed file; a message of another form is refused.
    GBytes* bytes = batch_bytes(webkit_user_message_get_parameters(message),
                                webkit_user_message_get_fd_list(message));
    if (!bytes) return false;
    // A whole table of the shop goes in pieces the page reads between frames
    // (the handover holds the mapping until its last piece).
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    if (auto cut = find_batch_pieces(std::string_view(data, size), page_piece_bytes);
        cut && hand_in_pieces(page, bytes, std::move(*cut))) {
        g_bytes_unref(bytes);
        return true;
    }
    JSCContext* context = extension_context(page);
    // The batch is valid UTF-8 (the program replaced any bad byte when writing it).
    JSCValue* batch = jsc_value_new_string_from_bytes(context, bytes);
    g_bytes_unref(bytes);  // unmapped: the string is the engine's copy
    const bool handed = call_in_context(context, hand_over, batch);
    g_object_unref(batch);
    g_object_unref(context);
    return handed;
}

}  // namespace quor::web_process
