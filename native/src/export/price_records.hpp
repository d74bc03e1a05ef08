#pragma once
// The argument of gen_price_csv, written back unchanged as the body of the
// price report request. Every field is required; keys the page adds to a row
// (appliedDiscounts, appliedTaxes, appliedExtraDiscounts) are dropped.

#include "app/json_decode.hpp"

#include <string>
#include <vector>

namespace quor {

struct ModifyPriceDto {
    std::string id;
    std::string business_id;
    std::string updated_by;
    std::string base_cost;  // as the screen shows it, "1.234,50": never a number
    double profit_margin = 0;
    double wholesaler_profit_margin = 0;
};

struct PriceModifyDTO {
    std::vector<ModifyPriceDto> prices;
};

decode::Result<ModifyPriceDto> read_modify_price_dto(const nlohmann::json& value);
decode::Result<PriceModifyDTO> read_price_modify_dto(const nlohmann::json& value);

void append_json(std::string& out, const ModifyPriceDto& row);
// {"prices":[{"id":…,"businessId":…,"updatedBy":…,"baseCost":…,"profitMargin":…,"wholesalerProfitMargin":…}]}
std::string to_json_text(const PriceModifyDTO& record);

}  // namespace quor
