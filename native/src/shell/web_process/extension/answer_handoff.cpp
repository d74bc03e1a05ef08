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
    if (!shows_own_page(page)) return false;
    WebKitFrame* frame = main_frame_of(page);
    if (!frame) return false;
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
    JSCContext* context = webkit_frame_get_js_context_for_script_world(frame, extension_world());
    // The batch is valid UTF-8 (the program replaced any bad byte when writing it).
    JSCValue* batch = jsc_value_new_string_from_bytes(context, bytes);
    g_bytes_unref(bytes);  // unmapped: the string is the engine's copy
    JSCValue* hand = jsc_context_evaluate(context, hand_over, -1);
    JSCValue* result = jsc_value_function_call(hand, JSC_TYPE_VALUE, batch, G_TYPE_NONE);
    const bool handed = jsc_context_get_exception(context) == nullptr;
    jsc_context_clear_exception(context);
    if (result) g_object_unref(result);
    g_object_unref(hand);
    g_object_unref(batch);
    g_object_unref(context);
    return handed;
}

}  // namespace quor::web_process
