#pragma once
// The answers message's form, both sides (messages.hpp names it): the batch's
// bytes in a sealed memory file (files/sealed_memory_file.hpp), its
// descriptor in the message's descriptor list, and the parameters "(ht)": the
// descriptor's index in the list and the batch's length. Carried in the
// message itself ("ay"), WebKit copied the 62 MB of a whole table of the shop
// into its message and out again, 0.9 s of the batch's way to the page.

#include <gio/gunixfdlist.h>
#include <glib.h>

#include <expected>
#include <string>
#include <string_view>

namespace quor::web_process {

// The parameters (floating) and descriptor list (owned) of a batch's message.
struct BatchMessageParts {
    GVariant* parameters;
    GUnixFDList* fds;
};

// The batch written into its sealed memory file; the program's own
// descriptor of it is closed before this returns (the list holds its copy).
std::expected<BatchMessageParts, std::string> batch_message_parts(std::string_view batch);

// The batch's bytes, mapped read-only from the message's file (unmapped when
// the bytes are let go), or null where the message is of another form: no
// "(ht)", no descriptor at that index, a file not sealed or not of that length.
GBytes* batch_bytes(GVariant* parameters, GUnixFDList* fds);

}  // namespace quor::web_process
