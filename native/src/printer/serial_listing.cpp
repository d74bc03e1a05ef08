/*
 * Copies the port names out of libserialport's list, then frees the list.
 */
#include "printer/serial_listing.hpp"

#include <libserialport.h>

namespace quor::printer {

std::expected<std::vector<std::string>, std::string> list_serial_ports() {
    sp_port** ports = nullptr;
    if (sp_list_ports(&ports) != SP_OK) {
        char* message = sp_last_error_message();
        // The text is copied before the library's message is freed below.
        std::string text = message ? message : "unknown error";
        sp_free_error_message(message);
        return std::unexpected(text);
    }
    std::vector<std::string> names;
    // The array ends with a null pointer, so no count is needed.
    for (sp_port** port = ports; port && *port; ++port) {
        const char* name = sp_get_port_name(*port);
        if (name) names.emplace_back(name);
    }
    sp_free_port_list(ports);
    return names;
}

}  // namespace quor::printer
