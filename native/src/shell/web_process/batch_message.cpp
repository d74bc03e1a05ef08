/*
 * Packs a batch into a sealed memory file plus a descriptor list on the sending side, and on the
 * receiving side turns those back into bytes that own their mapping.
 */
#include "shell/web_process/batch_message.hpp"

#include "files/sealed_memory_file.hpp"

#include <unistd.h>

namespace quor::web_process {

namespace {

constexpr const char* parameters_type = "(ht)";

}  // namespace

std::expected<BatchMessageParts, std::string> batch_message_parts(std::string_view batch) {
    auto file = sealed_memory_file(batch);
    if (!file) return std::unexpected(std::move(file).error());
    GUnixFDList* fds = g_unix_fd_list_new();
    GError* error = nullptr;
    const int index = g_unix_fd_list_append(fds, file->get(), &error);  // a copy, close-on-exec
    if (index < 0) {
        std::string reason = error ? error->message : "no descriptor";
        if (error) g_error_free(error);
        g_object_unref(fds);
        return std::unexpected(reason);
    }
    // g_variant_new reads its values as varargs, so the length is cast to exactly the 64 bits that
    // "t" takes.
    return BatchMessageParts{
        g_variant_new(parameters_type, index, static_cast<guint64>(batch.size())), fds};
}

GBytes* batch_bytes(GVariant* parameters, GUnixFDList* fds) {
    // The type is checked first because g_variant_get needs a format that matches the value.
    if (!parameters || !fds || !g_variant_is_of_type(parameters, G_VARIANT_TYPE(parameters_type)))
        return nullptr;
    gint32 index = -1;
    guint64 length = 0;
    g_variant_get(parameters, parameters_type, &index, &length);
    // With one descriptor in the list, only index 0 passes.
    if (index < 0 || index >= g_unix_fd_list_get_length(fds)) return nullptr;
    const int fd = g_unix_fd_list_get(fds, index, nullptr);  // a copy of ours, close-on-exec
    if (fd < 0) return nullptr;
    auto mapped = map_sealed_file(fd, length);
    close(fd);  // the mapping keeps the file
    if (!mapped) return nullptr;
    // Moved to the heap so the mapping outlives this call; the last reference to the bytes deletes
    // it.
    auto* held = new MappedFile(std::move(*mapped));
    const auto bytes = held->bytes();
    return g_bytes_new_with_free_func(
        bytes.data(), bytes.size(), [](gpointer file) { delete static_cast<MappedFile*>(file); },
        held);
}

}  // namespace quor::web_process
