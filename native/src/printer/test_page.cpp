/*
 * Builds one fixed ESC/POS stream: reset, a centred bold double-size title, a confirmation line
 * between two rules, then a feed and a cut.
 */
#include "printer/test_page.hpp"

namespace quor::printer {

using namespace cmd;

Bytes build_test_page() {
    Bytes out;
    out.reserve(kStreamStartCapacity);
    push_bytes(out, {ESC, '@', ESC, 'a', 1, ESC, 'E', 1, GS, '!', 0x11});
    push_line(out, "QUOR");
    push_bytes(out, {GS, '!', 0x00, ESC, 'E', 0});
    push_rule(out, '=', kPaperColumns);
    push_line(out, "Printer test OK");
    push_rule(out, '=', kPaperColumns);
    push_bytes(out, {ESC, 'd', 3, GS, 'V', 0});
    return out;
}

}  // namespace quor::printer
