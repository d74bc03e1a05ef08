#include "shell/window_rest.hpp"

#include <algorithm>
#include <utility>

namespace quor {

namespace {

gboolean on_input(GtkWidget*, GdkEvent*, gpointer self) {
    static_cast<WindowRest*>(self)->note_activity();
    return FALSE;  // the page still gets the event
}

}  // namespace

WindowRest::WindowRest(std::vector<Delay> after, std::function<void()> on_rest)
    : after_(std::move(after)), on_rest_(std::move(on_rest)), next_(after_.size()) {}

WindowRest::~WindowRest() {
    if (timer_ != 0) g_source_remove(timer_);
}

void WindowRest::watch_input(GtkWidget* widget) {
    for (const char* signal : {"key-press-event", "button-press-event", "scroll-event"})
        g_signal_connect(widget, signal, G_CALLBACK(on_input), this);
}

void WindowRest::note_activity() {
    // Cheap enough for every call of a burst: a time read, and a timer only when none is set.
    last_activity_us_ = g_get_monotonic_time();
    // A timer set after a rest was told waits for a later rest: left as it is,
    // the first rest after this activity would wait for it (two minutes).
    if (timer_ != 0 && next_ != 0) {
        g_source_remove(timer_);
        timer_ = 0;
    }
    next_ = 0;
    if (timer_ == 0) arm();
}

void WindowRest::arm() {
    if (next_ >= after_.size()) return;
    const std::int64_t due_us = last_activity_us_ + std::chrono::microseconds(after_[next_]).count();
    const std::int64_t wait_ms = std::max<std::int64_t>(0, (due_us - g_get_monotonic_time() + 999) / 1000);
    timer_ = g_timeout_add_full(G_PRIORITY_LOW, static_cast<guint>(wait_ms), &WindowRest::on_timer, this, nullptr);
}

gboolean WindowRest::on_timer(gpointer data) {
    auto* self = static_cast<WindowRest*>(data);
    self->timer_ = 0;
    const std::int64_t rested_us = g_get_monotonic_time() - self->last_activity_us_;
    // Activity since the timer was set moves the rest later; it is not a rest yet.
    if (self->next_ < self->after_.size() &&
        rested_us >= std::chrono::microseconds(self->after_[self->next_]).count()) {
        ++self->next_;
        self->on_rest_();
    }
    self->arm();
    return G_SOURCE_REMOVE;
}

}  // namespace quor
