/*
 * Builds the wording that read_record and read_array_fields put into their errors; the exact
 * variant takes the plain shape and replaces only its too_long reason.
 */
#include "app/json_record.hpp"

namespace quor::records {

Shape struct_shape(std::string_view name, std::size_t field_count) {
    // Only a count of 1 is singular: 0 fields give "with 0 elements".
    return {fmt::format("struct {}", name), fmt::format("struct {} with {} element{}", name,
                                                        field_count, field_count == 1 ? "" : "s")};
}

Shape exact_struct_shape(std::string_view name, std::size_t field_count) {
    Shape shape = struct_shape(name, field_count);
    // The text is captured by value because the closure outlives this local shape.
    shape.too_long = [expected = shape.short_array](std::size_t length) {
        return fmt::format("invalid length {}, expected {}", length, expected);
    };
    return shape;
}

}  // namespace quor::records
