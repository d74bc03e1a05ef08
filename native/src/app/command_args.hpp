#pragma once
// Reads a command's arguments by key, in the order the command declares them.
// A failure is the bridge's rejection text:
//   invalid args `{key}` for command `{name}`: {reason}

#include "app/json_decode.hpp"
#include "app/json_parse.hpp"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

class CommandArgs {
  public:
    CommandArgs(std::string_view command, const nlohmann::json& args)
        : command_(command), args_(args) {}

    template <class Decoder>
    auto required(std::string_view key, Decoder decoder) const
        -> decode::Result<typename decltype(decoder(nlohmann::json{}))::value_type> {
        const nlohmann::json* value = find(key);
        if (!value)
            return std::unexpected(
                rejection(key, fmt::format("command {} missing required key {}", command_, key)));
        auto decoded = decoder(*value);
        if (!decoded) return std::unexpected(rejection(key, decoded.error()));
        return std::move(*decoded);
    }

    // Missing and null both count as absent.
    template <class Decoder>
    auto optional(std::string_view key, Decoder decoder) const
        -> decode::Result<std::optional<typename decltype(decoder(nlohmann::json{}))::value_type>> {
        using T = typename decltype(decoder(nlohmann::json{}))::value_type;
        const nlohmann::json* value = find(key);
        if (!value || value->is_null()) return std::optional<T>{};
        auto decoded = decoder(*value);
        if (!decoded) return std::unexpected(rejection(key, decoded.error()));
        return std::optional<T>{std::move(*decoded)};
    }

    std::string rejection(std::string_view key, std::string_view reason) const {
        return fmt::format("invalid args `{}` for command `{}`: {}", key, command_, reason);
    }

    // A call whose arguments went deeper than the JSON limit: `path` leads from
    // the argument object to the first value too deep, so its first step is the
    // argument to name.
    static std::string too_deep(std::string_view command, const std::vector<std::string>& path) {
        static const nlohmann::json none;
        return CommandArgs(command, none)
            .rejection(path.empty() ? std::string_view("args") : std::string_view(path.front()),
                       too_deep_reason());
    }

  private:
    const nlohmann::json* find(std::string_view key) const {
        if (!args_.is_object()) return nullptr;
        auto it = args_.find(key);
        return it == args_.end() ? nullptr : &*it;
    }

    std::string command_;
    const nlohmann::json& args_;
};

}  // namespace quor
