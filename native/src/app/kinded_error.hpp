#pragma once
// An error of one of a fixed set of kinds, with a detail text. Its display
// text is the kind's fixed prefix followed by the detail; each error type
// declares `prefix_of(Kind)` beside its kinds, where lookup finds it.

#include <string>
#include <string_view>
#include <utility>

namespace quor {

template <typename KindEnum>
class KindedError {
public:
    using Kind = KindEnum;

    KindedError(Kind kind, std::string detail) : kind_(kind), detail_(std::move(detail)) {}

    Kind kind() const { return kind_; }
    const std::string& detail() const { return detail_; }
    std::string display() const { return std::string(prefix_of(kind_)) + detail_; }

private:
    Kind kind_;
    std::string detail_;
};

}  // namespace quor
