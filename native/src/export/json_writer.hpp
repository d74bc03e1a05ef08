#pragma once
// Compact JSON text for request records whose keys must come out in their
// declaration order. Numbers are written as the back office's own JSON reader
// and writer do: integers plainly, doubles in their shortest round-trip form
// ("30.0", "0.5", "1e16", "1.5e-7").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quor::records {

void append_json_text(std::string& out, std::string_view text);
void append_json_number(std::string& out, double value);

// Writes one object member after another: {"a":1,"b":"x"}.
class ObjectWriter {
  public:
    explicit ObjectWriter(std::string& out) : out_(out) { out_ += '{'; }
    ObjectWriter(const ObjectWriter&) = delete;
    ObjectWriter& operator=(const ObjectWriter&) = delete;

    std::string& key(std::string_view name);  // the caller writes the value next
    ObjectWriter& text(std::string_view name, std::string_view value);
    // An absent text is written as null.
    ObjectWriter& optional_text(std::string_view name, const std::optional<std::string>& value);
    ObjectWriter& i32(std::string_view name, std::int32_t value);
    ObjectWriter& f64(std::string_view name, double value);
    template <class List, class WriteElement>
    ObjectWriter& list(std::string_view name, const List& items, WriteElement write) {
        std::string& out = key(name);
        out += '[';
        bool first = true;
        for (const auto& item : items) {
            if (!first) out += ',';
            first = false;
            write(out, item);
        }
        out += ']';
        return *this;
    }
    void close() { out_ += '}'; }

  private:
    std::string& out_;
    bool first_ = true;
};

}  // namespace quor::records
