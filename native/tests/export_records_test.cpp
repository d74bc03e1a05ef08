// Reading the export requests from the page's arguments and writing them back
// as the report requests' bodies.

#include "export/inventory_records.hpp"
#include "export/json_writer.hpp"
#include "export/price_records.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace quor;
using nlohmann::json;

namespace {

// The input is parsed before the reader sees it, so even a case meant to fail must be well-formed
// JSON; otherwise json::parse throws and the remaining cases don't run.
struct Case {
    std::string input;
    std::string expected;  // the written body, or the failure text
};

// A template because the readers return different record types; it needs only a result that tests
// as true on success, an error text, and a to_json_text for the record. Success and failure end up
// in one string, so a case that reads when it should fail shows the written body in the mismatch.
template <class Read>
void expect_cases(Read read, const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        auto record = read(json::parse(c.input));
        std::string got = record ? to_json_text(*record) : record.error();
        EXPECT_EQ(got, c.expected) << c.input;
    }
}

// The base cost is text with a decimal comma, while the margins are JSON numbers, one whole and
// one with a fraction.
const std::string kRow =
    R"({"id":"p1","businessId":"b1","updatedBy":"u1","baseCost":"1.234,50","profitMargin":30,"wholesalerProfitMargin":12.5})";
// The same row as it is written back: the whole margin 30 gains a fraction and becomes 30.0, and
// the base cost keeps its text unchanged.
const std::string kRowBody =
    R"({"id":"p1","businessId":"b1","updatedBy":"u1","baseCost":"1.234,50","profitMargin":30.0,"wholesalerProfitMargin":12.5})";

// Makes a one-row request from kRow with a single key changed. The value is JSON text, so "\"30\""
// sets a string, "30" would set a number and "null" sets a null; an empty value removes the key. A
// key that kRow lacks is added, which is how the extra-key case is made.
std::string price_row(const std::string& replace_key, const std::string& value) {
    json row = json::parse(kRow);
    if (value.empty())
        row.erase(replace_key);
    else
        row[replace_key] = json::parse(value);
    // dump() writes the keys in sorted order, baseCost first, so a body that starts with id shows
    // that the writer follows its own order and not the input's.
    return R"({"prices":[)" + row.dump() + "]}";
}

// Has two keys that the written supplier lacks, name and active, and lists supplierId before
// businessId, so both dropping and reordering are exercised.
const std::string kSupplier =
    R"({"id":"s1","supplierId":"sup","inventoryId":"i1","priority":1,"stock":10,"reservedStock":2,"availableStock":8,"businessId":"b1","name":"ACME","active":true})";
const std::string kSupplierBody =
    R"({"id":"s1","businessId":"b1","inventoryId":"i1","supplierId":"sup","priority":1,"stock":10,"reservedStock":2,"availableStock":8})";

// The suppliers argument is pasted in as JSON text, brackets included. The keys are out of written
// order and lastBulkId is an extra. Stock and availableStock sit on the two limits of a 32-bit
// integer, 2147483647 and -2147483648, so each use of the row also checks that the limits
// themselves are accepted.
std::string inventory_row(const std::string& suppliers, const std::string& extra = "") {
    return R"({"lastBulkId":"x","warehouseId":"w1","sku":"","productId":"pr","id":"i1","businessId":"b1",)"
           R"("combinationString":"NONE","categoryRootId":"r","categoryParentId":"p","categoryId":"c",)"
           R"("brandId":"br","suppliers":)" +
           suppliers +
           R"(,"stock":2147483647,"minStockValue":0,"reservedStock":5,"availableStock":-2147483648)" +
           extra + "}";
}
// What inventory_row becomes once read and written: fifteen fields in fixed order, without
// lastBulkId. The suppliers are pasted in here too, so they must already be in written form, such
// as kSupplierBody and not kSupplier.
std::string inventory_row_body(const std::string& suppliers) {
    return R"({"id":"i1","businessId":"b1","combinationString":"NONE","sku":"","categoryRootId":"r",)"
           R"("categoryParentId":"p","categoryId":"c","brandId":"br","productId":"pr","warehouseId":"w1",)"
           R"("suppliers":)" +
           suppliers +
           R"(,"stock":2147483647,"minStockValue":0,"reservedStock":5,"availableStock":-2147483648})";
}

}  // namespace

TEST(ExportRecords, NumbersAreWrittenInTheirShortestRoundTripForm) {
    // Whole values get ".0" so that they still read as floating point. Plain digits are used at
    // 1e15 and at 0.00001, and the exponent form at 1e16 and at 1.5e-7, so the pairs lie on either
    // side of each switch. JSON has no way to write NaN or infinity, so both come out as null.
    const std::pair<double, const char*> cases[] = {
        {30, "30.0"},
        {0, "0.0"},
        {30.10, "30.1"},
        {100, "100.0"},
        {0.5, "0.5"},
        {-12.25, "-12.25"},
        {0.00001, "0.00001"},
        {1.5e-7, "1.5e-7"},
        {1e16, "1e16"},
        {1e15, "1000000000000000.0"},
        {123456.789, "123456.789"},
        {1.7976931348623157e308, "1.7976931348623157e308"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto& [value, text] : cases) {
        std::string out;
        records::append_json_number(out, value);
        EXPECT_EQ(out, text) << value;
    }
    std::string out;
    records::append_json_text(out, "a\"b\\c\n\r\t\b\f\x01/ñ");
    EXPECT_EQ(out, R"("a\"b\\c\n\r\t\b\f\u0001/ñ")");
}

TEST(ExportRecords, PriceRequestsKeepTheSixFieldsInOrder) {
    // A record may come as an object or as an array of its fields in order, so "[[]]" is a request
    // whose prices are empty. Too few elements name the struct, too many do not, and a wrong
    // element is reported before the length, as [[1]] shows. The margin 9007199254740993 is 2^53 +
    // 1, which a double cannot hold, so it comes back as 9007199254740992.0. With both id and
    // updatedBy missing, id is the one reported, being first in field order.
    expect_cases(
        read_price_modify_dto,
        {
            {R"({"prices":[]})", R"({"prices":[]})"},
            {"[[]]", R"({"prices":[]})"},
            {"[]", "invalid length 0, expected struct PriceModifyDTO with 1 element"},
            {"[[],[]]", "invalid length 2, expected fewer elements in array"},
            {"5", "invalid type: integer `5`, expected struct PriceModifyDTO"},
            {"{}", "missing field `prices`"},
            {R"({"Prices":[]})", "missing field `prices`"},
            {R"({"prices":null})", "invalid type: null, expected a sequence"},
            {R"({"prices":[null]})", "invalid type: null, expected struct ModifyPriceDto"},
            // The screen's extra keys end at the reading.
            {price_row("appliedDiscounts", "[{\"x\":1}]"), "{\"prices\":[" + kRowBody + "]}"},
            {price_row("profitMargin", "1e2"),
             R"({"prices":[{"id":"p1","businessId":"b1","updatedBy":"u1","baseCost":"1.234,50","profitMargin":100.0,"wholesalerProfitMargin":12.5}]})"},
            {price_row("profitMargin", "9007199254740993"),
             R"({"prices":[{"id":"p1","businessId":"b1","updatedBy":"u1","baseCost":"1.234,50","profitMargin":9007199254740992.0,"wholesalerProfitMargin":12.5}]})"},
            {price_row("profitMargin", "\"30\""), "invalid type: string \"30\", expected f64"},
            {price_row("profitMargin", "null"), "invalid type: null, expected f64"},
            {price_row("baseCost", "1234.5"),
             "invalid type: floating point `1234.5`, expected a string"},
            {price_row("updatedBy", ""), "missing field `updatedBy`"},
            // A bad value is reported before a missing field.
            {R"({"prices":[{"profitMargin":"x","businessId":"b"}]})",
             "invalid type: string \"x\", expected f64"},
            {R"({"prices":[{"businessId":"b","baseCost":"1","profitMargin":1,"wholesalerProfitMargin":1}]})",
             "missing field `id`"},
            {R"({"prices":[["p1","b1","u1","1,00",1,2]]})",
             R"({"prices":[{"id":"p1","businessId":"b1","updatedBy":"u1","baseCost":"1,00","profitMargin":1.0,"wholesalerProfitMargin":2.0}]})"},
            {R"({"prices":[["p1","b1","u1","1,00",1]]})",
             "invalid length 5, expected struct ModifyPriceDto with 6 elements"},
            {R"({"prices":[["p1","b1","u1","1,00",1,2,3]]})",
             "invalid length 7, expected fewer elements in array"},
            {R"({"prices":[[1]]})", "invalid type: integer `1`, expected a string"},
            {R"({"prices":[{"id":"q\"\\\nñ","businessId":"","updatedBy":"u","baseCost":"","profitMargin":0,"wholesalerProfitMargin":-0.5}]})",
             R"({"prices":[{"id":"q\"\\\nñ","businessId":"","updatedBy":"u","baseCost":"","profitMargin":0.0,"wholesalerProfitMargin":-0.5}]})"},
        });
}

TEST(ExportRecords, InventoryRequestsKeepDeclaredFieldsAndRangeCheckStock) {
    std::string one_row = "[" + inventory_row("[" + kSupplier + "]") + "]";
    std::string one_row_body = "[" + inventory_row_body("[" + kSupplierBody + "]") + "]";
    // Changes one key of the supplier by the same convention as price_row: JSON text to set it, an
    // empty value to remove it.
    auto with_supplier = [](const std::string& key, const std::string& value) {
        json supplier = json::parse(kSupplier);
        if (value.empty())
            supplier.erase(key);
        else
            supplier[key] = json::parse(value);
        // The supplier is wrapped in a whole request, so its failure has to come up unchanged
        // through the row and the request.
        return R"({"warehouseId":"w","inventories":[)" +
               inventory_row("[" + supplier.dump() + "]") + "]}";
    };
    // The row has no suppliers, so a failure can only come from the row's own keys. Setting
    // "Stock" adds a second key beside "stock", and since names match by exact case it is dropped
    // as an extra.
    auto with_row = [](const std::string& key, const std::string& value) {
        json row = json::parse(inventory_row("[]"));
        if (value.empty())
            row.erase(key);
        else
            row[key] = json::parse(value);
        return R"({"warehouseId":"w","inventories":[)" + row.dump() + "]}";
    };
    // Only the request's businessId may be absent or null, and both are written as null, while an
    // empty text stays empty. For stock figures the JSON kind is checked as well as the range: 3.0
    // is refused although it is whole, and 2147483648 is one past the upper limit. In the array
    // form a supplier's elements are id, businessId, inventoryId and supplierId, then the four
    // numbers, so "x" in fourth place becomes the supplierId.
    expect_cases(
        read_inventory_bulk_dto,
        {
            {R"({"inventories":)" + one_row + R"(,"warehouseId":"Depósito","extra":{"a":1}})",
             R"({"businessId":null,"warehouseId":"Depósito","inventories":)" + one_row_body + "}"},
            {R"({"businessId":"","warehouseId":"w","inventories":[]})",
             R"({"businessId":"","warehouseId":"w","inventories":[]})"},
            {R"({"businessId":null,"warehouseId":"w","inventories":[]})",
             R"({"businessId":null,"warehouseId":"w","inventories":[]})"},
            {R"([null,"w",[]])", R"({"businessId":null,"warehouseId":"w","inventories":[]})"},
            {R"(["b","w"])", "invalid length 2, expected struct InventoryBulkDTO with 3 elements"},
            {R"(["b","w",[],1])", "invalid length 4, expected fewer elements in array"},
            {R"("x")", "invalid type: string \"x\", expected struct InventoryBulkDTO"},
            {R"({"businessId":5,"warehouseId":"w","inventories":[]})",
             "invalid type: integer `5`, expected a string"},
            {"{}", "missing field `warehouseId`"},
            {R"({"warehouse_id":"w","inventories":[]})", "missing field `warehouseId`"},
            {R"({"warehouseId":"w"})", "missing field `inventories`"},
            {R"({"warehouseId":null,"inventories":[]})", "invalid type: null, expected a string"},
            {R"({"warehouseId":"w","inventories":null})",
             "invalid type: null, expected a sequence"},
            {R"({"warehouseId":"w","inventories":[null]})",
             "invalid type: null, expected struct InventoriesDTO"},
            {R"({"warehouseId":"w","inventories":[{}]})", "missing field `id`"},
            // Stock figures: 32-bit, whole, never wrapped.
            {with_row("stock", "2147483648"), "invalid value: integer `2147483648`, expected i32"},
            {with_row("availableStock", "-2147483649"),
             "invalid value: integer `-2147483649`, expected i32"},
            {with_row("stock", "3.5"), "invalid type: floating point `3.5`, expected i32"},
            {with_row("stock", "3.0"), "invalid type: floating point `3.0`, expected i32"},
            {with_row("minStockValue", "\"5\""), "invalid type: string \"5\", expected i32"},
            {with_row("minStockValue", "null"), "invalid type: null, expected i32"},
            {with_row("sku", "123"), "invalid type: integer `123`, expected a string"},
            {with_row("suppliers", "null"), "invalid type: null, expected a sequence"},
            {with_row("suppliers", ""), "missing field `suppliers`"},
            {with_row("Stock", "1"), R"({"businessId":null,"warehouseId":"w","inventories":[)" +
                                         inventory_row_body("[]") + "]}"},
            {with_supplier("priority", "2147483648"),
             "invalid value: integer `2147483648`, expected i32"},
            {with_supplier("stock", "2.5"), "invalid type: floating point `2.5`, expected i32"},
            {with_supplier("businessId", "null"), "invalid type: null, expected a string"},
            {with_supplier("supplierId", ""), "missing field `supplierId`"},
            {R"({"warehouseId":"w","inventories":[)" +
                 inventory_row(R"([["s","b","i","x",1,2,3]])") + "]}",
             "invalid length 7, expected struct SupplierDTO with 8 elements"},
            {R"({"warehouseId":"w","inventories":[)" +
                 inventory_row(R"([["s","b","i","x",1,2,3,4,5]])") + "]}",
             "invalid length 9, expected fewer elements in array"},
            {R"({"warehouseId":"w","inventories":[)" +
                 inventory_row(R"([["s","b","i","x",1,-2147483648,3,4]])") + "]}",
             R"({"businessId":null,"warehouseId":"w","inventories":[)" +
                 inventory_row_body(
                     R"([{"id":"s","businessId":"b","inventoryId":"i","supplierId":"x","priority":1,"stock":-2147483648,"reservedStock":3,"availableStock":4}])") +
                 "]}"},
            {R"({"warehouseId":"w","inventories":[["i"]]})",
             "invalid length 1, expected struct InventoriesDTO with 15 elements"},
            {R"({"warehouseId":"w","inventories":[[1]]})",
             "invalid type: integer `1`, expected a string"},
        });
    // A row with a bad sku and a bad availableStock reports availableStock,
    // whose key sorts first; the second of three rows failing fails them all.
    json row = json::parse(inventory_row("[]"));
    row["sku"] = nullptr;
    row["availableStock"] = 1.5;
    EXPECT_EQ(read_inventories_dto(row).error(),
              "invalid type: floating point `1.5`, expected i32");
    json good = json::parse(inventory_row("[]"));
    // The failing row stands between two good ones, so neither a reader that stops after the first
    // row nor one that keeps just the last result would pass.
    json rows = {good, row, good};
    EXPECT_FALSE(
        read_inventory_bulk_dto(json{{"warehouseId", "w"}, {"inventories", rows}}).has_value());
}

TEST(ExportRecords, OptionalCatalogueTextsOfARowTakeNullAsAbsent) {
    // A row changed by `edit`, read inside a request, and what its body says.
    auto request = [](const std::function<void(json&)>& edit) {
        // Each case starts from a fresh complete row, so its result depends on its own edit alone.
        json row = json::parse(inventory_row("[]"));
        edit(row);
        return R"({"warehouseId":"w","inventories":[)" + row.dump() + "]}";
    };
    auto body = [](const std::string& from, const std::string& to) {
        std::string row = inventory_row_body("[]");
        // The fragment must occur in the body exactly as written, quotes included: when find gives
        // npos, replace throws std::out_of_range.
        row.replace(row.find(from), from.size(), to);
        return R"({"businessId":null,"warehouseId":"w","inventories":[)" + row + "]}";
    };
    // Five texts may be null: sku, the three category ids and brandId. A null and a removed key
    // are both written as null, so the body always carries the key. A number or an array in such a
    // place is still an error, and productId and id refuse null.
    expect_cases(
        read_inventory_bulk_dto,
        {
            // A product of a top category, as the demo rows come.
            {request([](json& r) { r["categoryParentId"] = nullptr; }),
             body(R"("categoryParentId":"p")", R"("categoryParentId":null)")},
            {request([](json& r) { r.erase("brandId"); }), body(R"("brandId":"br")", R"("brandId":null)")},
            {request([](json& r) {
                 for (auto key : {"sku", "categoryRootId", "categoryParentId", "categoryId", "brandId"})
                     r[key] = nullptr;
             }),
             body(R"("sku":"","categoryRootId":"r","categoryParentId":"p","categoryId":"c","brandId":"br")",
                  R"("sku":null,"categoryRootId":null,"categoryParentId":null,"categoryId":null,"brandId":null)")},
            // An empty text stays a text; another kind is still refused.
            {request([](json& r) { r["categoryId"] = ""; }), body(R"("categoryId":"c")", R"("categoryId":"")")},
            {request([](json& r) { r["categoryParentId"] = 5; }), "invalid type: integer `5`, expected a string"},
            {request([](json& r) { r["sku"] = json::array(); }), "invalid type: sequence, expected a string"},
            // The row's own identity is no option.
            {request([](json& r) { r["productId"] = nullptr; }), "invalid type: null, expected a string"},
            {request([](json& r) { r["id"] = nullptr; }), "invalid type: null, expected a string"},
        });
    // The array form takes null in those places too.
    json array = json::array({"i1", "b1", "NONE", nullptr, "r", nullptr, "c", nullptr, "pr", "w1",
                              json::array(), 1, 0, 0, 1});
    // Counting from zero, the nulls stand at places 3, 5 and 7: sku, categoryParentId and brandId.
    auto row = read_inventories_dto(array);
    // The message is evaluated only when the assertion fails, so error() is not called on a row
    // that was read.
    ASSERT_TRUE(row.has_value()) << row.error();
    EXPECT_FALSE(row->category_parent_id.has_value());
    // The "c" comes right after a null, so this shows that a null uses up its place and does not
    // shift the later fields.
    EXPECT_EQ(row->category_id, "c");
}
