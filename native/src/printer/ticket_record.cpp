/*
 * Decodes the JSON of one sale into the receipt records. Each reader keeps a table that ties a
 * JSON key to a member and to the decoder for its value, and passes it with a named shape to the
 * shared read_record. The reader of the whole ticket uses the smaller readers as decoders in its
 * own table, so nested records follow the same path.
 */
#include "printer/ticket_record.hpp"

#include "app/json_record.hpp"

namespace quor::printer {

using namespace records;
using nlohmann::json;

decode::Result<TicketProduct> read_ticket_product(const json& value) {
    using T = TicketProduct;
    // The table is a static local: it is built on the first call, with initialisation that C++
    // makes thread-safe, and reused by later calls.
    static const Field<T> fields[] = {
        field("name", &T::name, decode::text),
        field("quantity", &T::quantity, decode::number),
        field("price", &T::price, decode::number),
    };
    // The field count is taken from the table, so it stays right when a row is added or removed.
    static const Shape shape = struct_shape("TicketProduct", std::size(fields));
    return read_record<T>(value, shape, fields);
}

decode::Result<TicketLooseProduct> read_ticket_loose_product(const json& value) {
    using T = TicketLooseProduct;
    // The keys are matched as text, so "unitType" has to keep the spelling the sender uses,
    // whatever the member is called.
    static const Field<T> fields[] = {
        field("name", &T::name, decode::text),
        field("quantity", &T::quantity, decode::number),
        field("unitType", &T::unitType, decode::text),
        field("price", &T::price, decode::number),
    };
    static const Shape shape = struct_shape("TicketLooseProduct", std::size(fields));
    return read_record<T>(value, shape, fields);
}

decode::Result<TicketPaymentMethod> read_ticket_payment_method(const json& value) {
    using T = TicketPaymentMethod;
    static const Field<T> fields[] = {field("name", &T::name, decode::text)};
    static const Shape shape = struct_shape("TicketPaymentMethod", std::size(fields));
    return read_record<T>(value, shape, fields);
}

decode::Result<FiscalData> read_fiscal_data(const json& value) {
    using T = FiscalData;
    static const Field<T> fields[] = {
        field("cae", &T::cae, decode::text),
        field("caeExpiration", &T::caeExpiration, decode::text),
        field("invoiceNumber", &T::invoiceNumber, decode::text),
        field("invoiceType", &T::invoiceType, decode::text),
    };
    static const Shape shape = struct_shape("FiscalData", std::size(fields));
    return read_record<T>(value, shape, fields);
}

// A member added to TicketData needs a row here as well, since nothing else in this reader would
// fill it. Lists go through list_of around the reader of one element, while the single fiscal
// record uses its reader directly.
decode::Result<TicketData> read_ticket_data(const json& value) {
    using T = TicketData;
    // Required and optional members share the same decoders: decode::text serves both businessName
    // and localAddress. Only the type of the member tells them apart.
    static const Field<T> fields[] = {
        field("businessName", &T::businessName, decode::text),
        field("localAddress", &T::localAddress, decode::text),
        field("sellerName", &T::sellerName, decode::text),
        field("buyerName", &T::buyerName, decode::text),
        field("products", &T::products, list_of(read_ticket_product)),
        field("looseProducts", &T::looseProducts, list_of(read_ticket_loose_product)),
        field("subtotal", &T::subtotal, decode::number),
        field("discounts", &T::discounts, decode::number),
        field("appliedCouponsAmount", &T::appliedCouponsAmount, decode::number),
        field("appliedOffersAmount", &T::appliedOffersAmount, decode::number),
        field("total", &T::total, decode::number),
        field("paymentMethods", &T::paymentMethods, list_of(read_ticket_payment_method)),
        field("date", &T::date, decode::text),
        field("orderId", &T::orderId, decode::text),
        field("fiscalData", &T::fiscalData, read_fiscal_data),
    };
    static const Shape shape = struct_shape("TicketData", std::size(fields));
    return read_record<T>(value, shape, fields);
}

}  // namespace quor::printer
