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
    return json_envelope(post_with_token(app, bo_url, {}, mark_all_read_body(params)));
}

}  // namespace

decode::Result<MarkAllAsRead> decode_mark_all_as_read(const json& value) {
    QUOR_TRY(json record,
             decode::record_members(value, "MarkAllAsRead", {"userId", "notificationIds"}));
    MarkAllAsRead params;
    QUOR_TRY(params.user_id, decode::field(record, "userId", decode::text));
    QUOR_TRY(params.notification_ids, decode::field(record, "notificationIds", [](const json& v) {
                 return decode::list(v, decode::text);
             }));
    return params;
}

json mark_all_read_body(const MarkAllAsRead& params) {
    return json{{"notificationIds", params.notification_ids}, {"userId", params.user_id}};
}

void register_notification_commands(CommandTable& table) {
    table.add("mark_all_read", CommandKind::Async, mark_all_read);
}

}  // namespace quor
