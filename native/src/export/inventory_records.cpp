/*
 * Converts the inventory report's record from the page's JSON into typed structs and back into
 * JSON text. Reading and writing both follow the nesting of the data: the bulk record holds
 * inventory rows, and each row holds suppliers. The readers are driven by tables that pair a JSON
 * name with a member and a decoder, while the writers spell the same names out in a chain of
 * calls. A new field therefore needs a struct member, a table entry and a writer call, with the
 * name spelled alike in both.
 */
#include "export/inventory_records.hpp"

#include "app/json_record.hpp"
#include "export/json_writer.hpp"

namespace quor {

using records::field;

decode::Result<SupplierDTO> read_supplier_dto(const nlohmann::json& value) {
    using R = SupplierDTO;
    // Built on the first call and shared by later ones; the initialisation of a local static is
    // thread-safe.
    static const records::Field<R> fields[] = {
        field("id", &R::id, decode::text),
        field("businessId", &R::business_id, decode::text),
        field("inventoryId", &R::inventory_id, decode::text),
        field("supplierId", &R::supplier_id, decode::text),
        field("priority", &R::priority, decode::i32),
        field("stock", &R::stock, decode::i32),
        field("reservedStock", &R::reserved_stock, decode::i32),
        field("availableStock", &R::available_stock, decode::i32),
    };
    // The count is taken from the table, so adding or removing an entry keeps the shape in step
    // with it.
    static const records::Shape shape = records::struct_shape("SupplierDTO", std::size(fields));
    return records::read_record<R>(value, shape, fields);
}

decode::Result<InventoriesDTO> read_inventories_dto(const nlohmann::json& value) {
    using R = InventoriesDTO;
    // Optional members such as sku use the same decode::text as required ones; the member's type
    // is what sets them apart, so changing that type changes what the page may leave out.
    static const records::Field<R> fields[] = {
        field("id", &R::id, decode::text),
        field("businessId", &R::business_id, decode::text),
        field("combinationString", &R::combination_string, decode::text),
        field("sku", &R::sku, decode::text),
        field("categoryRootId", &R::category_root_id, decode::text),
        field("categoryParentId", &R::category_parent_id, decode::text),
        field("categoryId", &R::category_id, decode::text),
        field("brandId", &R::brand_id, decode::text),
        field("productId", &R::product_id, decode::text),
        field("warehouseId", &R::warehouse_id, decode::text),
        field("suppliers", &R::suppliers, records::list_of(&read_supplier_dto)),
        field("stock", &R::stock, decode::i32),
        field("minStockValue", &R::min_stock_value, decode::i32),
        field("reservedStock", &R::reserved_stock, decode::i32),
        field("availableStock", &R::available_stock, decode::i32),
    };
    // The name given here is separate text from the C++ type, so renaming the struct does not
    // change it.
    static const records::Shape shape = records::struct_shape("InventoriesDTO", std::size(fields));
    return records::read_record<R>(value, shape, fields);
}

decode::Result<InventoryBulkDTO> read_inventory_bulk_dto(const nlohmann::json& value) {
    using R = InventoryBulkDTO;
    // The reader of each level is passed to list_of, so one call here decodes the whole tree.
    static const records::Field<R> fields[] = {
        field("businessId", &R::business_id, decode::text),
        field("warehouseId", &R::warehouse_id, decode::text),
        field("inventories", &R::inventories, records::list_of(&read_inventories_dto)),
    };
    static const records::Shape shape =
        records::struct_shape("InventoryBulkDTO", std::size(fields));
    return records::read_record<R>(value, shape, fields);
}

// The order of the calls is the order of the keys in the text.
void append_json(std::string& out, const SupplierDTO& entry) {
    records::ObjectWriter(out)
        .text("id", entry.id)
        .text("businessId", entry.business_id)
        .text("inventoryId", entry.inventory_id)
        .text("supplierId", entry.supplier_id)
        .i32("priority", entry.priority)
        .i32("stock", entry.stock)
        .i32("reservedStock", entry.reserved_stock)
        .i32("availableStock", entry.available_stock)
        .close();
}

// The calls must match the member types: optional_text writes null for an absent value, where text
// needs a string.
void append_json(std::string& out, const InventoriesDTO& row) {
    records::ObjectWriter(out)
        .text("id", row.id)
        .text("businessId", row.business_id)
        .text("combinationString", row.combination_string)
        .optional_text("sku", row.sku)
        .optional_text("categoryRootId", row.category_root_id)
        .optional_text("categoryParentId", row.category_parent_id)
        .optional_text("categoryId", row.category_id)
        .optional_text("brandId", row.brand_id)
        .text("productId", row.product_id)
        .text("warehouseId", row.warehouse_id)
        .list("suppliers", row.suppliers,
              [](std::string& o, const SupplierDTO& s) { append_json(o, s); })
        .i32("stock", row.stock)
        .i32("minStockValue", row.min_stock_value)
        .i32("reservedStock", row.reserved_stock)
        .i32("availableStock", row.available_stock)
        .close();
}

// An absent business_id still produces its key: with warehouse w1 the text contains
// "businessId":null,"warehouseId":"w1". The rows are appended to the same string, so no separate
// text is built for each one.
std::string to_json_text(const InventoryBulkDTO& record) {
    std::string out;
    records::ObjectWriter(out)
        .optional_text("businessId", record.business_id)
        .text("warehouseId", record.warehouse_id)
        .list("inventories", record.inventories,
              [](std::string& o, const InventoriesDTO& row) { append_json(o, row); })
        .close();
    return out;
}

}  // namespace quor
