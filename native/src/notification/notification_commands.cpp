/*
 * Provides the mark_all_read command: it decodes the user id and the notification ids, posts them
 * with the stored token to the URL the caller names in boUrl, and wraps the outcome with
 * json_envelope.
 */
#include "notification/notification_commands.hpp"

#include "app/command_args.hpp"
#include "app/json_record.hpp"
#include "http/json_envelope.hpp"
#include "http/token_request.hpp"

namespace quor {

using nlohmann::json;

namespace {

CommandOutcome mark_all_read(const App& app, const json& raw) {
    CommandArgs args("mark_all_read", raw);
    QUOR_TRY(auto params, args.required("params", decode_mark_all_as_read));
    QUOR_TRY(auto bo_url, args.required("boUrl", decode::text));
    // The braces mean no extra headers. No effect is passed either, so the default applies and the
    // post counts as a write.
    return json_envelope(post_with_token(app, bo_url, {}, mark_all_read_body(params)));
}

}  // namespace

decode::Result<MarkAllAsRead> decode_mark_all_as_read(const json& value) {
    using T = MarkAllAsRead;
    static const records::Field<T> fields[] = {
        records::field("userId", &T::user_id, decode::text),
        records::field("notificationIds", &T::notification_ids, records::list_of(decode::text)),
    };
    // The count comes from the table above, so a field added there keeps the shape in step.
    static const records::Shape shape =
        records::exact_struct_shape("MarkAllAsRead", std::size(fields));
    return records::read_record<T>(value, shape, fields);
}

json mark_all_read_body(const MarkAllAsRead& params) {
    return json{{"notificationIds", params.notification_ids}, {"userId", params.user_id}};
}

void register_notification_commands(CommandTable& table) {
    table.add("mark_all_read", CommandKind::Async, mark_all_read);
}

}  // namespace quor
