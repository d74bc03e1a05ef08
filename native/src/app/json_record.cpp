#include "app/json_record.hpp"

#include <fmt/format.h>

namespace quor::decode {

using nlohmann::json;

Result<json> record_members(const json& value, std::string_view struct_name,
                            std::initializer_list<std::string_view> members) {
    if (value.is_object()) return value;
    std::string expected = fmt::format("struct {}", struct_name);
    if (!value.is_array()) return std::unexpected(invalid_type(value, expected));
    if (value.size() != members.size())
        return std::unexpected(fmt::format("invalid length {}, expected {} with {} elements",
                                           value.size(), expected, members.size()));
    json object = json::object();
    size_t index = 0;
    for (std::string_view member : members) object[std::string(member)] = value[index++];
    return object;
}

}  // namespace quor::decode
