#pragma once
// Argument records arrive as an object with named members, or as an array of
// the members in declaration order (both forms a serde decoder accepts).
// record_members turns either into the object form, so the record's reader
// works on one shape; the reasons name the record as "struct {Name}".

#include "app/json_decode.hpp"

#include <initializer_list>
#include <string_view>

namespace quor::decode {

Result<nlohmann::json> record_members(const nlohmann::json& value, std::string_view struct_name,
                                      std::initializer_list<std::string_view> members);

}  // namespace quor::decode
