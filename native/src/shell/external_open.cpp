/*
 * Flattens the opener's result into a bool, filling `error` only on failure.
 */
#include "shell/external_open.hpp"

namespace quor {

bool open_externally(const std::string& url, std::string* error) {
    auto opened = open_with_default_program(url);
    if (!opened && error) *error = opened.error();
    return opened.has_value();
}

}  // namespace quor
