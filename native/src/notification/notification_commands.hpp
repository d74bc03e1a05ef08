#pragma once
// mark_all_read: tells the messaging service that a user has read a set of
// notifications.

#include "app/command_table.hpp"
#include "app/json_decode.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace quor {

struct MarkAllAsRead {
    std::string user_id;
    std::vector<std::string> notification_ids;
};

decode::Result<MarkAllAsRead> decode_mark_all_as_read(const nlohmann::json& value);

// {"notificationIds": [...], "userId": "..."}, the list in the given order.
nlohmann::json mark_all_read_body(const MarkAllAsRead& params);

void register_notification_commands(CommandTable& table);

}  // namespace quor
