#include "app/json_compact.hpp"

#include "app/json_parse.hpp"
#include "app/json_string_copy.hpp"

#include <locale.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <vector>

namespace quor {

namespace {

// A member of an object being written: its key (decoded, in the writer's
// key store, for comparing) and the span of its `"key":value` in the output.
struct Member {
    std::size_t key_at;
    std::size_t key_size;
    std::size_t begin;
    std::size_t end;
};

struct OpenContainer {
    bool object;
    std::size_t text_at;       // its "{" or "[" in the output
    std::size_t first_member;  // its members are the writer's from here on
    std::size_t keys_at;       // and their keys the key store's from here on
    bool in_order;             // every key so far above the one before it
};

// Reads the text once, front to back, writing each value into one output as
// soon as it is read: strings, numbers and literals as the value writer
// writes them, arrays as they come. An object is written as it comes too; at
// its end its members' spans are put in key order, only if they were not.
class CompactWriter {
  public:
    explicit CompactWriter(std::string_view text) : in_(text) { out_.reserve(text.size() + 16); }

    // False where the value reader refuses the text.
    bool write();
    std::string take() { return std::move(out_); }

  private:
    enum class Step { refused, opened, written };

    Step start_value();
    Step open(bool object);
    bool start_member();
    void close();
    void put_in_key_order(const OpenContainer& object);
    Step number();
    bool write_integer(std::string_view token, bool negative);
    bool write_double(std::string_view token);
    Step literal(std::string_view word);
    bool skip_byte_order_mark();
    void skip_white();
    std::string_view key(std::size_t member) const {
        return std::string_view(keys_).substr(members_[member].key_at, members_[member].key_size);
    }

    std::string_view in_;
    std::size_t at_ = 0;
    std::string out_;
    std::vector<OpenContainer> open_;
    std::vector<Member> members_;  // the open objects' members, outermost first
    std::string keys_;             // their keys, decoded, one after another
    std::vector<std::size_t> order_;
    std::string members_text_;  // an object's members while they are put in order
};

bool CompactWriter::write() {
    if (!skip_byte_order_mark()) return false;
    for (;;) {
        skip_white();
        Step step = start_value();
        if (step == Step::refused) return false;
        if (step == Step::opened) continue;  // its first value next
        // A value is written: close what ends after it, up to the next value.
        for (;;) {
            if (open_.empty()) {
                skip_white();
                return at_ == in_.size();
            }
            OpenContainer& container = open_.back();
            if (container.object) members_.back().end = out_.size();
            skip_white();
            if (at_ == in_.size()) return false;
            char c = in_[at_++];
            if (c == ',') {
                out_ += ',';
                if (container.object && !start_member()) return false;
                break;
            }
            if (c != (container.object ? '}' : ']')) return false;
            close();
        }
    }
}

CompactWriter::Step CompactWriter::start_value() {
    if (at_ == in_.size()) return Step::refused;
    switch (in_[at_]) {
        case '{': return open(true);
        case '[': return open(false);
        case '"': {
            auto end = copy_json_string(in_, at_, out_);
            if (!end) return Step::refused;
            at_ = *end;
            return Step::written;
        }
        case 't': return literal("true");
        case 'f': return literal("false");
        case 'n': return literal("null");
        default: return number();
    }
}

CompactWriter::Step CompactWriter::open(bool object) {
    // Deeper than the value reader allows: refused.
    if (open_.size() >= max_json_depth) return Step::refused;
    open_.push_back({object, out_.size(), members_.size(), keys_.size(), true});
    out_ += object ? '{' : '[';
    ++at_;
    skip_white();
    if (at_ < in_.size() && in_[at_] == (object ? '}' : ']')) {
        ++at_;
        close();
        return Step::written;
    }
    if (object && !start_member()) return Step::refused;
    return Step::opened;
}

// A member's key and colon; its value comes next.
bool CompactWriter::start_member() {
    skip_white();
    if (at_ == in_.size() || in_[at_] != '"') return false;
    std::size_t key_at = keys_.size();
    std::size_t begin = out_.size();
    auto end = copy_json_string(in_, at_, out_, &keys_);
    if (!end) return false;
    at_ = *end;
    members_.push_back({key_at, keys_.size() - key_at, begin, begin});
    OpenContainer& object = open_.back();
    std::size_t last = members_.size() - 1;
    if (last > object.first_member && !(key(last - 1) < key(last))) object.in_order = false;
    skip_white();
    if (at_ == in_.size() || in_[at_] != ':') return false;
    ++at_;
    out_ += ':';
    return true;
}

void CompactWriter::close() {
    OpenContainer container = open_.back();
    open_.pop_back();
    if (container.object && !container.in_order) put_in_key_order(container);
    members_.resize(container.first_member);
    keys_.resize(container.keys_at);
    out_ += container.object ? '}' : ']';
}

// The members in ascending byte order of their keys, a repeated key's last
// value kept (as in a value read from the text). The order is stable, so of
// the members with one key the last read comes last.
void CompactWriter::put_in_key_order(const OpenContainer& object) {
    order_.resize(members_.size() - object.first_member);
    std::iota(order_.begin(), order_.end(), object.first_member);
    std::sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
        int compared = key(a).compare(key(b));
        return compared < 0 || (compared == 0 && a < b);
    });
    std::size_t base = object.text_at + 1;
    members_text_.assign(out_, base);
    out_.resize(base);
    for (std::size_t i = 0; i < order_.size(); ++i) {
        if (i + 1 < order_.size() && key(order_[i + 1]) == key(order_[i])) continue;
        if (out_.size() > base) out_ += ',';
        const Member& member = members_[order_[i]];
        out_.append(members_text_, member.begin - base, member.end - member.begin);
    }
}

// A number as the reader takes it and the value writer writes it: an integer
// that fits 64 bits as an integer, anything else as a double.
CompactWriter::Step CompactWriter::number() {
    auto digits = [this] {
        std::size_t from = at_;
        while (at_ < in_.size() && in_[at_] >= '0' && in_[at_] <= '9') ++at_;
        return at_ - from;
    };
    std::size_t start = at_;
    bool negative = in_[at_] == '-';
    if (negative) ++at_;
    if (at_ < in_.size() && in_[at_] == '0')
        ++at_;  // no digit may follow a leading zero: the next step refuses one
    else if (digits() == 0)
        return Step::refused;
    bool integral = true;
    if (at_ < in_.size() && in_[at_] == '.') {
        ++at_;
        if (digits() == 0) return Step::refused;
        integral = false;
    }
    if (at_ < in_.size() && (in_[at_] == 'e' || in_[at_] == 'E')) {
        ++at_;
        if (at_ < in_.size() && (in_[at_] == '+' || in_[at_] == '-')) ++at_;
        if (digits() == 0) return Step::refused;
        integral = false;
    }
    std::string_view token = in_.substr(start, at_ - start);
    if (integral && write_integer(token, negative)) return Step::written;
    return write_double(token) ? Step::written : Step::refused;
}

// False where the integer does not fit: the reader takes it as a double.
bool CompactWriter::write_integer(std::string_view token, bool negative) {
    const char* end = token.data() + token.size();
    char digits[24];
    std::to_chars_result written;
    if (negative) {
        std::int64_t value;
        auto [stop, error] = std::from_chars(token.data(), end, value);
        if (error != std::errc() || stop != end) return false;
        written = std::to_chars(digits, digits + sizeof digits, value);  // "-0" as "0"
    } else {
        std::uint64_t value;
        auto [stop, error] = std::from_chars(token.data(), end, value);
        if (error != std::errc() || stop != end) return false;
        written = std::to_chars(digits, digits + sizeof digits, value);
    }
    out_.append(digits, written.ptr);
    return true;
}

bool CompactWriter::write_double(std::string_view token) {
    // The reader's strtod, whatever the program's locale: its decimal point
    // is always ".". A token is short, but any length is valid.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    char small[64];
    std::string large;
    const char* terminated = small;
    if (token.size() < sizeof small) {
        std::memcpy(small, token.data(), token.size());
        small[token.size()] = '\0';
    } else {
        large.assign(token);
        terminated = large.c_str();
    }
    double value = strtod_l(terminated, nullptr, c_locale);
    if (!std::isfinite(value)) return false;  // beyond a double: refused
    out_ += nlohmann::json(value).dump();
    return true;
}

CompactWriter::Step CompactWriter::literal(std::string_view word) {
    if (in_.substr(at_, word.size()) != word) return Step::refused;
    out_ += word;
    at_ += word.size();
    return Step::written;
}

// The reader skips a UTF-8 byte order mark before the text, and refuses a
// text that starts with only a part of one.
bool CompactWriter::skip_byte_order_mark() {
    if (in_.empty() || static_cast<unsigned char>(in_[0]) != 0xEF) return true;
    if (in_.substr(0, 3) != "\xEF\xBB\xBF") return false;
    at_ = 3;
    return true;
}

void CompactWriter::skip_white() {
    while (at_ < in_.size()) {
        char c = in_[at_];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
        ++at_;
    }
}

}  // namespace

std::expected<std::string, std::string> compact_json_text(std::string_view text) {
    CompactWriter writer(text);
    if (writer.write()) return writer.take();
    // Refused: the value reader says why, in its own words.
    auto parsed = parse_json(text);
    if (!parsed) return std::unexpected(parsed.error());
    return std::unexpected(std::string("unreadable JSON"));
}

}  // namespace quor
