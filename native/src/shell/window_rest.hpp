#pragma once
// Tells when the window rests: no bridge call or answer and no key, press or
// scroll for a while after something happened. Then what screens left and
// large reads held can be given back without slowing anyone down: the page's
// cache drops the reads of a screen left two minutes after it was left, so the
// window is told twice, soon after the last activity and once past those two
// minutes. Main thread only.

#include <gtk/gtk.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace quor {

class WindowRest {
public:
    using Delay = std::chrono::milliseconds;

    // `on_rest` runs once at each of `after` (times at rest, ascending) following activity.
    WindowRest(std::vector<Delay> after, std::function<void()> on_rest);
    ~WindowRest();
    WindowRest(const WindowRest&) = delete;
    WindowRest& operator=(const WindowRest&) = delete;

    // Keys, presses and scrolls in `widget` count as activity too.
    void watch_input(GtkWidget* widget);

    void note_activity();

private:
    void arm();
    static gboolean on_timer(gpointer self);

    std::vector<Delay> after_;
    std::function<void()> on_rest_;
    std::int64_t last_activity_us_ = 0;
    std::size_t next_ = 0;  // the next rest of `after_` to tell, since the last activity
    guint timer_ = 0;
};

}  // namespace quor
