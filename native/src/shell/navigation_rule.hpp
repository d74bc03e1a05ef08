#pragma once
// What the window does with a navigation WebKit asks about: the window shows
// only the program's own page, in its main frame and in every frame inside it,
// so nothing a script in the page starts (a new address, a form, a refresh, a
// new window) ever makes a request to another host. A link the user clicks to
// a web site, a mail address or a phone number opens in the system's program
// instead (plugins/shell_open.hpp). Pure: main_window.cpp applies it.

#include <string_view>

namespace quor {

struct Navigation {
    std::string_view uri;
    // WebKit asks to open a new window (a target="_blank" link, window.open).
    bool new_window = false;
    // The user's own click or key started it, and it is a link being followed
    // (not a script's assignment, a form or a refresh run within that click).
    bool user_gesture = false;
    bool link_clicked = false;
};

enum class NavigationOutcome {
    show,          // the program's own page: loaded where it was asked for
    open_outside,  // handed to the system's program; the window stays as it is
    refuse,        // nothing is loaded or sent; the window stays as it is
    // A frame's first, empty document ("about:blank"), into which the page
    // writes what it prints: refused as well, for the frame keeps the empty
    // document it has, but not worth a line in the log at every print.
    refuse_quietly,
};

// Whether `uri` is an address of the program's own page (its scheme and host).
bool is_own_page_uri(std::string_view uri);

NavigationOutcome decide_navigation(const Navigation& navigation);

// What a refusal's log line may say of the address: its scheme alone, since a
// script chooses the rest (a host, a user or a path can carry a token).
std::string_view loggable_scheme(std::string_view uri);

}  // namespace quor
