/*
 * Decodes the price report's JSON argument into records and writes those records back as JSON
 * text. Reading is driven by static field tables that pair each key with a member and a decoder,
 * while writing spells out the same keys by hand. A field added to a record therefore needs both a
 * table entry and a writer call, in the same position.
 */
#include "export/price_records.hpp"

#include "app/json_record.hpp"
#include "export/json_writer.hpp"

namespace quor {

using records::field;

decode::Result<ModifyPriceDto> read_modify_price_dto(const nlohmann::json& value) {
    using R = ModifyPriceDto;
    // Built once, on the first call. The order counts, and std::size below keeps the shape's field
    // count in step with the table.
    static const records::Field<R> fields[] = {
        field("id", &R::id, decode::text),
        field("businessId", &R::business_id, decode::text),
        field("updatedBy", &R::updated_by, decode::text),
        field("baseCost", &R::base_cost, decode::text),
        field("profitMargin", &R::profit_margin, decode::number),
        field("wholesalerProfitMargin", &R::wholesaler_profit_margin, decode::number),
    };
    static const records::Shape shape = records::struct_shape("ModifyPriceDto", std::size(fields));
    return records::read_record<R>(value, shape, fields);
}

decode::Result<PriceModifyDTO> read_price_modify_dto(const nlohmann::json& value) {
    using R = PriceModifyDTO;
    static const records::Field<R> fields[] = {
        field("prices", &R::prices, records::list_of(&read_modify_price_dto)),
    };
    static const records::Shape shape = records::struct_shape("PriceModifyDTO", std::size(fields));
    return records::read_record<R>(value, shape, fields);
}

// Appends to whatever out already holds, which lets the list writer put rows one after another in
// a single string. The closing brace comes only from close(), so the chain must end with it.
void append_json(std::string& out, const ModifyPriceDto& row) {
    records::ObjectWriter(out)
        .text("id", row.id)
        .text("businessId", row.business_id)
        .text("updatedBy", row.updated_by)
        .text("baseCost", row.base_cost)
        .f64("profitMargin", row.profit_margin)
        .f64("wholesalerProfitMargin", row.wholesaler_profit_margin)
        .close();
}

std::string to_json_text(const PriceModifyDTO& record) {
    // With no prices the result is {"prices":[]}.
    std::string out;
    records::ObjectWriter(out)
        .list("prices", record.prices,
              [](std::string& o, const ModifyPriceDto& row) { append_json(o, row); })
        .close();
    return out;
}

}  // namespace quor
