#include "shell/web_process/extension/batch_in_pieces.hpp"

#include "shell/web_process/extension/extension_page.hpp"

#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace quor::web_process {

namespace {

// A piece is read where it arrives: nothing waits on it but the rows.
constexpr const char* hand_piece =
    "(piece) => { dispatchEvent(new CustomEvent('quor:ipc-piece', { detail: piece })); }";
// The rest from a task of its own, as every batch: the page's promises then
// settle when that task ends. Both events in one task, so nothing comes between.
constexpr const char* hand_rest =
    "(plan, rest) => { setTimeout(() => {"
    " dispatchEvent(new CustomEvent('quor:ipc-pieces', { detail: plan }));"
    " dispatchEvent(new CustomEvent('quor:ipc-reply', { detail: rest })); }, 0); }";

struct Handover {
    WebKitWebPage* page;  // held
    GBytes* batch;        // held
    BatchPieces cut;
    JSCContext* context;   // held: the document the batch is for
    std::size_t next = 0;  // the next piece to hand

    Handover(WebKitWebPage* page_, GBytes* batch_, BatchPieces cut_, JSCContext* context_)
        : page(WEBKIT_WEB_PAGE(g_object_ref(page_))),
          batch(batch_),
          cut(std::move(cut_)),
          context(context_) {}
    Handover(const Handover&) = delete;
    Handover& operator=(const Handover&) = delete;
    ~Handover() {
        g_object_unref(context);
        g_bytes_unref(batch);
        g_object_unref(page);
    }
};

std::deque<std::unique_ptr<Handover>>& handovers() {
    static std::deque<std::unique_ptr<Handover>> queue;
    return queue;
}

// Whether the page still shows the document the batch came for: a new
// document (a reload, another page) has a context of its own, while the one
// held keeps the old alive, so the two cannot be the same.
bool still_shown(const Handover& handover) {
    if (!shows_own_page(handover.page)) return false;
    JSCContext* now = extension_context(handover.page);
    const bool same = now == handover.context;
    if (now) g_object_unref(now);
    return same;
}

JSCValue* text_of(JSCContext* context, GBytes* bytes) {
    JSCValue* text = jsc_value_new_string_from_bytes(context, bytes);
    g_bytes_unref(bytes);
    return text;
}

// Hands the next piece, or the rest once every piece went; true while the batch has more.
bool hand_next(Handover& handover) {
    if (!still_shown(handover)) return false;
    JSCContext* context = handover.context;
    if (handover.next < handover.cut.pieces.size()) {
        const auto [begin, end] = handover.cut.pieces[handover.next++];
        JSCValue* piece =
            text_of(context, g_bytes_new_from_bytes(handover.batch, begin, end - begin));
        call_in_context(context, hand_piece, piece);
        g_object_unref(piece);
        return true;
    }
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(handover.batch, &size));
    const std::string plan = "{\"path\":" + handover.cut.path_json +
                             ",\"pieces\":" + std::to_string(handover.cut.pieces.size()) + "}";
    std::string rest = batch_skeleton(std::string_view(data, size), handover.cut);
    JSCValue* plan_text = jsc_value_new_string(context, plan.c_str());
    JSCValue* rest_text = text_of(context, g_bytes_new(rest.data(), rest.size()));
    call_in_context(context, hand_rest, plan_text, rest_text);
    g_object_unref(rest_text);
    g_object_unref(plan_text);
    return false;
}

// Below the page's own work (its timers, its frames): a piece a turn when the
// page has nothing more pressing.
gboolean hand_step(gpointer) {
    auto& queue = handovers();
    if (!queue.empty() && !hand_next(*queue.front())) queue.pop_front();
    return queue.empty() ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
}

}  // namespace

bool hand_in_pieces(WebKitWebPage* page, GBytes* batch, BatchPieces cut) {
    JSCContext* context = extension_context(page);
    if (!context) return false;
    auto& queue = handovers();
    queue.push_back(std::make_unique<Handover>(page, g_bytes_ref(batch), std::move(cut), context));
    if (queue.size() == 1) g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, hand_step, nullptr, nullptr);
    return true;
}

}  // namespace quor::web_process
