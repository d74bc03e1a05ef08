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

// A member of an object being written: its key, for comparing (as it stands
// in the text, or decoded into the writer's key store where it had an
// escape), and the span of its `"key":value` in the output.
struct Member {
    std::size_t key_at;
    std::size_t key_size;
    bool key_decoded;
    std::size_t begin;
    std::size_t end;
};

struct OpenContainer {
    bool object;
    std::size_t text_at;       // its "{" or "[" in the output
    std::size_t first_member;  // its members are the writer's from here on
    std::size_t keys_at;       // and their decoded keys the key store's from here on
    bool in_order;             // every key so far above the one before it
};

// Byte order, as std::string compares (a key's first byte nearly always
// settles it, without a call to memcmp).
int compare_keys(std::string_view a, std::string_view b) {
    if (!a.empty() && !b.empty() && a[0] != b[0])
        return static_cast<unsigned char>(a[0]) - static_cast<unsigned char>(b[0]);
    return a.compare(b);
}

// Reads the text once, front to back, into one output. Most of a compact
// text stands in the output exactly as it came (structure, literals, strings
// without escapes, integers), so it is not copied byte by byte: the bytes
// read since `standing_` are copied in one piece only where the output must
// differ (white space left out, an escaped string, a number written another
// way, an object put in key order). An object's members are put in key order
// at its end, only if they came in another order.

class CompactWriter {
  public:
    // The output is reserved once, with room for what it may grow by and for
    // the envelope and the batch around it: growing a large text by its
    // doubling copies it into fresh memory, a page fault a page.
    CompactWriter(std::string_view text, JsonCharacters characters)
        : in_(text), characters_(characters) {
        out_.reserve(text.size() + escapes_room(text) + room_around);
    }

    // False where the value reader refuses the text.
    bool write();
    std::string take() {
        write_standing();
        return std::move(out_);
    }

  private:
    enum class Step { refused, opened, written };

    // The envelope (`{"error":null,"result":{"data":` and `}}`) and the batch's
    // entry (`[{"id":` 20 digits `,"ok":true,"value":` and `}]`): 81 bytes.
    static constexpr std::size_t room_around = 128;
    // Escaped, a character beyond ASCII takes 6 bytes for 2 or 3 (12 for 4):
    // two more for each byte of 0x80 or more. Counting them first took as
    // long as a tenth of the writing (a read of the whole text), so the room
    // is a quarter of the text, enough for a byte in eight beyond ASCII (a
    // shop's answers have one in thirty or fewer): reserved, not touched, it
    // costs no memory. A text past it, or a number written longer (1e5 as
    // 100000.0), grows the output by a copy: only the slower for it.
    std::size_t escapes_room(std::string_view text) const {
        return characters_ == JsonCharacters::ascii ? text.size() / 4 : 0;
    }

    Step start_value();
    Step open(bool object);
    bool start_member();
    bool copy_string(Member* key);
    void close();
    void put_in_key_order(const OpenContainer& object);
    Step number();
    static bool fits_64_bits(std::string_view token, bool negative);
    bool write_double(std::string_view token);
    Step literal(std::string_view word);
    bool skip_byte_order_mark();
    // A compact text has no white space: one look at the next byte.
    void skip_white() {
        if (at_ < in_.size() && static_cast<unsigned char>(in_[at_]) <= ' ') leave_out_white();
    }
    void leave_out_white();
    // The output's size, counting the bytes that stand as they came.
    std::size_t written() const { return out_.size() + (at_ - standing_); }
    // The bytes that stand as they came, up to `until` (by default all read).
    void write_standing(std::size_t until) {
        out_.append(in_.data() + standing_, until - standing_);
        standing_ = until;
    }
    void write_standing() { write_standing(at_); }
    std::string_view key(std::size_t member) const {
        const Member& m = members_[member];
        return (m.key_decoded ? std::string_view(keys_) : in_).substr(m.key_at, m.key_size);
    }

    std::string_view in_;
    JsonCharacters characters_;
    std::size_t at_ = 0;
    std::size_t standing_ = 0;  // the first byte read but not in `out_` yet: it stands as it came
    std::string out_;
    std::vector<OpenContainer> open_;
    std::vector<Member> members_;  // the open objects' members, outermost first
    std::string keys_;             // their keys that had an escape, decoded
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
            if (container.object) members_.back().end = written();
            skip_white();
            if (at_ == in_.size()) return false;
            char c = in_[at_++];
            if (c == ',') {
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
        case '"': return copy_string(nullptr) ? Step::written : Step::refused;
        case 't': return literal("true");
        case 'f': return literal("false");
        case 'n': return literal("null");
        default: return number();
    }
}

CompactWriter::Step CompactWriter::open(bool object) {
    // Deeper than the value reader allows: refused.
    if (open_.size() >= max_json_depth) return Step::refused;
    open_.push_back({object, written(), members_.size(), keys_.size(), true});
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
    std::size_t begin = written();
    Member member{at_ + 1, 0, false, begin, begin};
    if (!copy_string(&member)) return false;
    members_.push_back(member);
    OpenContainer& object = open_.back();
    std::size_t last = members_.size() - 1;
    if (last > object.first_member && compare_keys(key(last - 1), key(last)) >= 0)
        object.in_order = false;
    skip_white();
    if (at_ == in_.size() || in_[at_] != ':') return false;
    ++at_;
    return true;
}

// The string at `at_`, as it stands or, where it has an escape, decoded and
// escaped again. A key is kept for comparing: `key` is its member.
bool CompactWriter::copy_string(Member* key) {
    auto scan = scan_json_string(in_, at_);
    if (scan.kind == JsonStringScan::Kind::refused) return false;
    if (scan.kind == JsonStringScan::Kind::plain &&
        (scan.ascii || characters_ == JsonCharacters::as_they_stand)) {
        if (key) key->key_size = scan.end - 1 - key->key_at;
        at_ = scan.end;
        return true;
    }
    write_standing();
    std::size_t decoded_at = keys_.size();
    auto end = copy_json_string(in_, at_, out_, key ? &keys_ : nullptr, characters_);
    if (!end) return false;
    if (key) *key = {decoded_at, keys_.size() - decoded_at, true, key->begin, key->end};
    at_ = standing_ = *end;
    return true;
}

// After the container's closer.
void CompactWriter::close() {
    OpenContainer container = open_.back();
    open_.pop_back();
    if (container.object && !container.in_order) put_in_key_order(container);
    members_.resize(container.first_member);
    keys_.resize(container.keys_at);
}

// The members in ascending byte order of their keys, a repeated key's last
// value kept (as in a value read from the text). The order is stable, so of
// the members with one key the last read comes last.
void CompactWriter::put_in_key_order(const OpenContainer& object) {
    write_standing();
    order_.resize(members_.size() - object.first_member);
    std::iota(order_.begin(), order_.end(), object.first_member);
    std::sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
        int compared = compare_keys(key(a), key(b));
        return compared < 0 || (compared == 0 && a < b);
    });
    std::size_t base = object.text_at + 1;
    members_text_.assign(out_, base, out_.size() - 1 - base);  // not the "}"
    out_.resize(base);
    for (std::size_t i = 0; i < order_.size(); ++i) {
        if (i + 1 < order_.size() && key(order_[i + 1]) == key(order_[i])) continue;
        if (out_.size() > base) out_ += ',';
        const Member& member = members_[order_[i]];
        out_.append(members_text_, member.begin - base, member.end - member.begin);
    }
    out_ += '}';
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
    if (integral && fits_64_bits(token, negative)) {
        // Written as it stands: the grammar allows no leading zero and no
        // "+", so only "-0" is written another way.
        if (token == "-0") {
            write_standing(start);
            out_ += '0';
            standing_ = at_;
        }
        return Step::written;
    }
    write_standing(start);
    standing_ = at_;
    return write_double(token) ? Step::written : Step::refused;
}

// False where the reader takes the integer as a double.
bool CompactWriter::fits_64_bits(std::string_view token, bool negative) {
    const char* end = token.data() + token.size();
    std::from_chars_result read;
    if (negative) {
        std::int64_t value;
        read = std::from_chars(token.data(), end, value);
    } else {
        std::uint64_t value;
        read = std::from_chars(token.data(), end, value);
    }
    return read.ec == std::errc() && read.ptr == end;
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
    at_ += word.size();
    return Step::written;
}

// The reader skips a UTF-8 byte order mark before the text, and refuses a
// text that starts with only a part of one.
bool CompactWriter::skip_byte_order_mark() {
    if (in_.empty() || static_cast<unsigned char>(in_[0]) != 0xEF) return true;
    if (in_.substr(0, 3) != "\xEF\xBB\xBF") return false;
    at_ = standing_ = 3;
    return true;
}

void CompactWriter::leave_out_white() {
    auto white = [this] {
        char c = in_[at_];
        return c == ' ' || c == '\n' || c == '\r' || c == '\t';
    };
    if (!white()) return;  // a control character: refused by whoever reads it next
    write_standing();
    while (at_ < in_.size() && white()) ++at_;
    standing_ = at_;
}

}  // namespace

std::expected<std::string, std::string> compact_json_text(std::string_view text,
                                                          JsonCharacters characters) {
    CompactWriter writer(text, characters);
    if (writer.write()) return writer.take();
    // Refused: the value reader says why, in its own words.
    auto parsed = parse_json(text);
    if (!parsed) return std::unexpected(parsed.error());
    return std::unexpected(std::string("unreadable JSON"));
}

}  // namespace quor
