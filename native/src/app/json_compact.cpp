#include "app/json_compact.hpp"

#include "app/json_parse.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>
#include <vector>

namespace quor {

using nlohmann::json;

namespace {

// One open container. An array is written as it is read; an object keeps its
// members (each value already written) until it closes, to write them sorted.
struct OpenContainer {
    bool object = false;
    std::string text;  // an array's text so far, from its "["
    std::vector<std::pair<std::string, std::string>> members;
    std::string key;  // the key of the member being read
};

void append_escaped(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    std::size_t plain = 0;  // the start of the run of bytes copied as they are
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.data() + plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            default:
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0x0f];
        }
    }
    out.append(text.data() + plain, text.size() - plain);
    out += '"';
}

class CompactWriter : public nlohmann::json_sax<json> {
  public:
    bool null() override { return scalar("null"); }
    bool boolean(bool v) override { return scalar(v ? "true" : "false"); }
    bool number_integer(number_integer_t v) override { return scalar(std::to_string(v)); }
    bool number_unsigned(number_unsigned_t v) override { return scalar(std::to_string(v)); }
    // Fractions and exponents as nlohmann writes a double (its shortest round trip).
    bool number_float(number_float_t v, const string_t&) override { return scalar(json(v).dump()); }
    bool string(string_t& v) override {
        std::string& out = value_slot();
        append_escaped(out, v);
        return true;
    }
    bool binary(binary_t&) override { return false; }  // not in JSON texts
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool key(string_t& k) override {
        open_.back().key = std::move(k);
        return true;
    }
    bool end_object() override {
        OpenContainer done = std::move(open_.back());
        open_.pop_back();
        auto& members = done.members;
        // A repeated key keeps its last value, as the value reader does.
        std::stable_sort(members.begin(), members.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::size_t size = 2;
        for (const auto& [key, value] : members) size += key.size() + value.size() + 4;
        std::string& out = value_slot();
        out.reserve(out.size() + size);
        out += '{';
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i + 1 < members.size() && members[i + 1].first == members[i].first) continue;
            if (out.back() != '{') out += ',';
            append_escaped(out, members[i].first);
            out += ':';
            out += members[i].second;
        }
        out += '}';
        return true;
    }
    bool end_array() override {
        OpenContainer done = std::move(open_.back());
        open_.pop_back();
        done.text += ']';
        if (open_.empty()) {
            root_ = std::move(done.text);
            return true;
        }
        std::string& slot = value_slot();
        // A member's slot is empty: the array's text moves there, no copy.
        if (slot.empty())
            slot = std::move(done.text);
        else
            slot += done.text;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
        failed_ = true;
        return false;
    }

    bool failed() const { return failed_; }
    std::string take() { return std::move(root_); }

  private:
    // Where the next value's text goes: the open array's text (after a comma),
    // a new member of the open object, or the root.
    std::string& value_slot() {
        if (open_.empty()) return root_;
        OpenContainer& parent = open_.back();
        if (!parent.object) {
            if (parent.text.size() > 1) parent.text += ',';
            return parent.text;
        }
        parent.members.emplace_back(std::move(parent.key), std::string());
        return parent.members.back().second;
    }
    bool scalar(std::string_view text) {
        value_slot() += text;
        return true;
    }

    bool open(bool object) {
        // Deeper than the value reader allows: refused, with its reason.
        if (open_.size() >= max_json_depth) {
            failed_ = true;
            return false;
        }
        OpenContainer container;
        container.object = object;
        if (!object) container.text = "[";
        open_.push_back(std::move(container));
        return true;
    }

    std::vector<OpenContainer> open_;
    std::string root_;
    bool failed_ = false;
};

}  // namespace

std::expected<std::string, std::string> compact_json_text(std::string_view text) {
    CompactWriter writer;
    bool complete = text.find('\0') == std::string_view::npos && json::sax_parse(text, &writer);
    if (complete && !writer.failed()) return writer.take();
    // Refused: the value reader says why, in its own words.
    auto parsed = parse_json(text);
    if (!parsed) return std::unexpected(parsed.error());
    return std::unexpected(std::string("unreadable JSON"));
}

}  // namespace quor
