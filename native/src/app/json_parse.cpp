#include "app/json_parse.hpp"

#include <fmt/format.h>

#include <optional>

namespace quor {

using nlohmann::json;

namespace {

// Builds the value as nlohmann's own reader does, but stops building below
// the depth limit: a too-deep container is skipped to its end and stands as null.
class DepthLimitedBuilder : public nlohmann::json_sax<json> {
  public:
    DepthLimitedBuilder(DepthLimitedJson& out, std::size_t depth) : out_(out), depth_(depth) {}

    bool null() override { return scalar(json()); }
    bool boolean(bool v) override { return scalar(json(v)); }
    bool number_integer(number_integer_t v) override { return scalar(json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return scalar(json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return scalar(json(v)); }
    bool string(string_t& v) override { return scalar(json(std::move(v))); }
    bool binary(binary_t& v) override { return scalar(json::binary(std::move(v))); }
    bool start_object(std::size_t) override { return open(json::object()); }
    bool start_array(std::size_t) override { return open(json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& k) override {
        if (skipping_ == 0) pending_key_ = std::move(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) override {
        error_ = e.what();
        return false;
    }

    const std::optional<std::string>& error() const { return error_; }

  private:
    // Puts a value into the open container (or makes it the root) and
    // returns where it now lives; `step` is its key or index.
    json* place(json value, std::string& step) {
        if (open_.empty()) {
            out_.value = std::move(value);
            return &out_.value;
        }
        json& parent = *open_.back();
        if (parent.is_array()) {
            step = std::to_string(parent.size());
            parent.push_back(std::move(value));
            return &parent.back();
        }
        step = pending_key_;
        json& slot = parent[pending_key_];
        slot = std::move(value);
        return &slot;
    }

    bool scalar(json value) {
        if (skipping_ > 0) return true;
        std::string step;
        place(std::move(value), step);
        return true;
    }

    bool open(json container) {
        if (skipping_ > 0) {
            ++skipping_;
            return true;
        }
        std::string step;
        if (open_.size() >= depth_) {
            place(json(), step);
            if (out_.too_deep_at.empty()) {
                out_.too_deep_at = path_;
                out_.too_deep_at.push_back(step);
            }
            skipping_ = 1;
            return true;
        }
        json* placed = place(std::move(container), step);
        if (!open_.empty()) path_.push_back(step);
        open_.push_back(placed);
        return true;
    }

    bool close() {
        if (skipping_ > 0) {
            --skipping_;
            return true;
        }
        open_.pop_back();
        if (!open_.empty()) path_.pop_back();  // the root has no step
        return true;
    }

    DepthLimitedJson& out_;
    std::size_t depth_;              // the container levels allowed
    std::vector<json*> open_;        // the containers being filled, outermost first
    std::vector<std::string> path_;  // the steps from the root to the innermost open one
    std::string pending_key_;
    std::size_t skipping_ = 0;  // levels of a too-deep container still open
    std::optional<std::string> error_;
};

}  // namespace

std::string too_deep_reason() {
    return fmt::format("JSON nested deeper than {} levels", max_json_depth);
}

std::expected<DepthLimitedJson, std::string> parse_json_marking_depth(std::string_view text,
                                                                      std::size_t depth) {
    // nlohmann's lexer takes a NUL byte for the end of the text, so
    // `{"a":1}\0junk` would be read as `{"a":1}`. No JSON text holds a raw
    // NUL (in a string it must be escaped), so one anywhere is a syntax error.
    if (auto nul = text.find('\0'); nul != std::string_view::npos)
        return std::unexpected(fmt::format("syntax error at byte {}: a NUL byte is not JSON", nul + 1));
    DepthLimitedJson out;
    DepthLimitedBuilder builder(out, depth);
    bool complete = json::sax_parse(text, &builder);
    if (!complete || builder.error())
        return std::unexpected(builder.error().value_or("unreadable JSON"));
    return out;
}

std::expected<json, std::string> parse_json(std::string_view text) {
    auto parsed = parse_json_marking_depth(text);
    if (!parsed) return std::unexpected(parsed.error());
    if (!parsed->within_limit()) return std::unexpected(too_deep_reason());
    return std::move(parsed->value);
}

}  // namespace quor
