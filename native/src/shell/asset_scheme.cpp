#include "shell/asset_scheme.hpp"

#include "context/app_config.hpp"
#include "context/asset_table.hpp"
#include "shell/memory_return.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace quor {

namespace {

void finish_not_found(WebKitURISchemeRequest* request) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
}

// Streams `bytes` to the page without a copy: the stream holds `owner` (what
// the bytes live in) and lets it go once WebKit has read them; `on_freed` runs
// then, on the main loop.
template <typename Owner>
void finish_with(WebKitURISchemeRequest* request, Owner owner, std::string_view bytes, const char* mime,
                 void (*on_freed)()) {
    struct Held {
        Owner owner;
        void (*on_freed)();
    };
    auto* held = new Held{std::move(owner), on_freed};
    GBytes* body = g_bytes_new_with_free_func(
        bytes.data(), bytes.size(),
        [](gpointer p) {
            auto* done = static_cast<Held*>(p);
            auto on_freed = done->on_freed;
            delete done;
            if (on_freed)
                g_idle_add([](gpointer f) -> gboolean {
                    reinterpret_cast<void (*)()>(f)();
                    return G_SOURCE_REMOVE;
                }, reinterpret_cast<gpointer>(on_freed));
        },
        held);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(body);
    WebKitURISchemeResponse* response =
        webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(body)));
    webkit_uri_scheme_response_set_content_type(response, mime);
    webkit_uri_scheme_response_set_status(response, 200, nullptr);
    webkit_uri_scheme_request_finish_with_response(request, response);
    g_object_unref(response);
    g_object_unref(stream);
    g_bytes_unref(body);
}

void serve(WebKitURISchemeRequest* request, gpointer data) {
    const char* raw_path = webkit_uri_scheme_request_get_path(request);
    std::string_view path = raw_path ? raw_path : "/";
    if (path.starts_with(answer_pickup_path)) {
        // A large answer batch, once (app/answer_pickups.hpp), never the page.
        auto& pickups = *static_cast<std::shared_ptr<AnswerPickups>*>(data);
        auto part = pickups->take(path.substr(answer_pickup_path.size()));
        if (!part) return finish_not_found(request);
        // Trimmed once WebKit lets go of the bytes, since this was a large read.
        auto bytes = part->bytes();
        return finish_with(request, std::move(part->batch), bytes, "text/plain; charset=utf-8",
                           [] { memory_return::after_large_answer(); });
    }
    auto asset = serve_asset(path);
    if (!asset) return finish_not_found(request);
    std::string mime(asset->mime);
    auto owned = std::make_unique<std::string>(std::move(asset->bytes));
    std::string_view bytes = *owned;
    // The entry script and a screen's large libraries are decompressed into
    // the heap, where glibc kept their pages after WebKit had read them (the
    // program's heap 1.7 MB above the floor's at the sign-in screen).
    const bool large = bytes.size() >= memory_return::large_asset_bytes;
    finish_with(request, std::move(owned), bytes, mime.c_str(),
                large ? &memory_return::after_large_answer : nullptr);
}

}  // namespace

void register_asset_scheme(WebKitWebContext* context, std::shared_ptr<AnswerPickups> pickups) {
    std::string scheme(app_config::asset_scheme);
    webkit_web_context_register_uri_scheme(
        context, scheme.c_str(), &serve, new std::shared_ptr<AnswerPickups>(std::move(pickups)),
        [](gpointer p) { delete static_cast<std::shared_ptr<AnswerPickups>*>(p); });
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace quor
