#pragma once
// The argument of gen_inventory_csv, written back as the body of the
// inventory report request: the declared fields only, in declaration order
// (the page's lastBulkId and other extras are dropped at every level). Stock
// figures are 32-bit: a value out of range is refused, never wrapped. An
// optional text takes null as absent and is written back as null.

#include "app/json_decode.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

struct SupplierDTO {
    std::string id;
    std::string business_id;
    std::string inventory_id;
    std::string supplier_id;
    std::int32_t priority = 0;
    std::int32_t stock = 0;
    std::int32_t reserved_stock = 0;
    std::int32_t available_stock = 0;
};

struct InventoriesDTO {
    std::string id;
    std::string business_id;
    std::string combination_string;
    // What the catalogue may lack (a top category has no parent, a product no
    // brand): absent or null, and then written as null.
    std::optional<std::string> sku;
    std::optional<std::string> category_root_id;
    std::optional<std::string> category_parent_id;
    std::optional<std::string> category_id;
    std::optional<std::string> brand_id;
    std::string product_id;
    std::string warehouse_id;
    std::vector<SupplierDTO> suppliers;
    std::int32_t stock = 0;
    std::int32_t min_stock_value = 0;
    std::int32_t reserved_stock = 0;
    std::int32_t available_stock = 0;
};

struct InventoryBulkDTO {
    std::optional<std::string> business_id;  // absent or null: written as null
    std::string warehouse_id;
    std::vector<InventoriesDTO> inventories;
};

decode::Result<SupplierDTO> read_supplier_dto(const nlohmann::json& value);
decode::Result<InventoriesDTO> read_inventories_dto(const nlohmann::json& value);
decode::Result<InventoryBulkDTO> read_inventory_bulk_dto(const nlohmann::json& value);

void append_json(std::string& out, const SupplierDTO& entry);
void append_json(std::string& out, const InventoriesDTO& row);
std::string to_json_text(const InventoryBulkDTO& record);

}  // namespace quor
