#include "app/bridge_calls.hpp"

#include "app/command_args.hpp"
#include "app/json_parse.hpp"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

namespace quor {

using nlohmann::json;

namespace {

// --- the whole text as one JSON value ---

// A call's id: an integer that fits in 64 signed bits. nlohmann keeps one
// above the signed range as unsigned, and reading that as signed would give
// another call's id (18446744073709551615 would answer to -1).
std::optional<std::int64_t> call_id(const json& call) {
    if (!call.is_object()) return std::nullopt;
    auto id = call.find("id");
    if (id == call.end() || !id->is_number_integer()) return std::nullopt;
    if (id->is_number_unsigned() &&
        id->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    return id->get<std::int64_t>();
}

// Why a call of a message nested too deep is refused: the call holding the
// first too-deep value names its argument; the others of the message are
// refused too, since their too-deep values stand as null.
std::string depth_refusal(const DepthLimitedJson& parsed, std::size_t index, const json& call) {
    const bool batch = parsed.value.is_array();
    const auto& path = parsed.too_deep_at;
    if (batch && path.front() != std::to_string(index)) return "malformed call";
    std::vector<std::string> within(path.begin() + (batch ? 1 : 0), path.end());
    if (within.size() < 2 || within.front() != "args" || !call.contains("cmd") || !call["cmd"].is_string())
        return "malformed call";
    return CommandArgs::too_deep(call["cmd"].get<std::string>(), {within.begin() + 1, within.end()});
}

// --- the plain envelope ---

// Reads the plain form of a message and gives up (nullopt) on anything else.
class EnvelopeScanner {
  public:
    explicit EnvelopeScanner(std::string_view text) : text_(text) {}

    std::optional<BridgeCalls> read() {
        BridgeCalls out;
        skip_space();
        if (eat('[')) {
            skip_space();
            if (!eat(']')) {
                do {
                    if (!call(out, 2)) return std::nullopt;
                    skip_space();
                } while (eat(','));
                if (!eat(']')) return std::nullopt;
            }
        } else if (!call(out, 1)) {
            return std::nullopt;
        }
        skip_space();
        if (at_ != text_.size()) return std::nullopt;
        out.by_envelope = true;
        return out;
    }

  private:
    // One {id, cmd, args} whose arguments sit `levels` containers deep.
    bool call(BridgeCalls& out, std::size_t levels) {
        skip_space();
        if (!eat('{')) return false;
        BridgeCall call;
        bool has_id = false, has_cmd = false, has_args = false;
        do {
            skip_space();
            auto key = plain_string();
            skip_space();
            if (!key || !eat(':')) return false;
            skip_space();
            if (*key == "id" && !has_id) {
                auto id = integer();
                if (!id) return false;
                call.id = *id;
                has_id = true;
            } else if (*key == "cmd" && !has_cmd) {
                auto cmd = plain_string();
                if (!cmd) return false;
                call.command = *cmd;
                has_cmd = true;
            } else if (*key == "args" && !has_args) {
                auto args = value_span();
                if (!args || !read_args(*args, levels, call.args)) return false;
                has_args = true;
            } else {
                return false;  // another key, or one given twice
            }
            skip_space();
        } while (eat(','));
        if (!eat('}') || !has_id || !has_cmd) return false;
        out.calls.push_back(std::move(call));
        return true;
    }

    // The arguments by the depth-limited reader, with the envelope's levels counted.
    static bool read_args(std::string_view text, std::size_t levels, json& args) {
        if (text == "{}") return true;  // most calls: already the empty object
        auto parsed = parse_json_marking_depth(text, max_json_depth - levels);
        if (!parsed || !parsed->within_limit()) return false;
        args = std::move(parsed->value);
        return true;
    }

    // A string of printable ASCII with no escapes, as its text.
    std::optional<std::string_view> plain_string() {
        if (!eat('"')) return std::nullopt;
        const auto start = at_;
        for (; at_ < text_.size(); ++at_) {
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') return text_.substr(start, at_++ - start);
            if (c < 0x20 || c > 0x7e || c == '\\') return std::nullopt;
        }
        return std::nullopt;
    }

    // An integer as JSON writes one, of at most 18 digits: it always fits, and
    // a longer one goes to the whole reader. The digits are counted before
    // they are added up, so a long one never overflows.
    std::optional<std::int64_t> integer() {
        constexpr std::size_t max_digits = 18;
        const bool negative = eat('-');
        const auto start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        const auto digits = at_ - start;
        if (digits == 0 || digits > max_digits || (digits > 1 && text_[start] == '0'))
            return std::nullopt;
        std::int64_t value = 0;
        for (char digit : text_.substr(start, digits)) value = value * 10 + (digit - '0');
        return negative ? -value : value;
    }

    // Where the value that starts here ends. Only delimits it: the JSON reader
    // then reads the span as one whole value, or the message goes whole.
    std::optional<std::string_view> value_span() {
        const auto start = at_;
        if (at_ >= text_.size()) return std::nullopt;
        const char first = text_[at_];
        if (first == '{' || first == '[') {
            std::size_t open = 0;
            for (; at_ < text_.size(); ++at_) {
                const char c = text_[at_];
                if (c == '"') {
                    if (!skip_string()) return std::nullopt;
                    --at_;  // the loop steps past the closing quote
                } else if (c == '{' || c == '[') {
                    ++open;
                } else if ((c == '}' || c == ']') && --open == 0) {
                    ++at_;
                    return text_.substr(start, at_ - start);
                }
            }
            return std::nullopt;
        }
        if (first == '"') {
            if (!skip_string()) return std::nullopt;
            return text_.substr(start, at_ - start);
        }
        if (first != '-' && first != 't' && first != 'f' && first != 'n' && (first < '0' || first > '9'))
            return std::nullopt;
        while (at_ < text_.size() && !is_space(text_[at_]) && text_[at_] != ',' && text_[at_] != '}' &&
               text_[at_] != ']')
            ++at_;
        return text_.substr(start, at_ - start);
    }

    // From an opening quote to just past its closing one.
    bool skip_string() {
        for (++at_; at_ < text_.size(); ++at_) {
            if (text_[at_] == '\\') ++at_;
            else if (text_[at_] == '"') {
                ++at_;
                return true;
            }
        }
        return false;
    }

    static bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    void skip_space() {
        while (at_ < text_.size() && is_space(text_[at_])) ++at_;
    }
    bool eat(char c) {
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<BridgeCalls> read_bridge_calls_whole(std::string_view text) {
    auto parsed = parse_json_marking_depth(text);
    if (!parsed) return std::nullopt;
    const bool batch = parsed->value.is_array();
    const auto count = batch ? parsed->value.size() : 1;
    BridgeCalls out;
    for (std::size_t index = 0; index < count; ++index) {
        auto& call = batch ? parsed->value[index] : parsed->value;
        auto id = call_id(call);
        if (!id) continue;  // nothing to answer to
        BridgeCall taken(*id, {});
        auto cmd = call.find("cmd");
        if (!parsed->within_limit()) {
            taken.refusal = depth_refusal(*parsed, index, call);
        } else if (cmd == call.end() || !cmd->is_string()) {
            taken.refusal = "malformed call";
        } else {
            taken.command = cmd->get<std::string>();
            // Moved out of the message, not copied.
            if (auto given = call.find("args"); given != call.end()) taken.args = std::move(*given);
        }
        out.calls.push_back(std::move(taken));
    }
    return out;
}

std::optional<BridgeCalls> read_bridge_calls(std::string_view text) {
    if (auto calls = EnvelopeScanner(text).read()) return calls;
    return read_bridge_calls_whole(text);
}

}  // namespace quor
