/*
 * Holds one receipt as plain values between decoding and layout: the readers declared at the end
 * fill these records from JSON, and the ticket builder turns them into printer bytes. TicketData
 * owns its nested records by value, and what a sale may lack is optional.
 */
#pragma once
// The receipt of one sale as print_ticket receives it under "data".

#include "app/json_decode.hpp"

#include <optional>
#include <string>
#include <vector>

namespace quor::printer {

struct TicketProduct {
    std::string name;
    double quantity = 0;
    double price = 0;  // the whole line, not per unit
};

struct TicketLooseProduct {
    std::string name;
    double quantity = 0;
    std::string unitType;  // printed right after the quantity; may be empty
    // Printed as it stands, never multiplied by the quantity.
    double price = 0;
};

struct TicketPaymentMethod {
    std::string name;
};

struct FiscalData {
    // Printed twice: as a text line and as the content of the barcode.
    std::string cae;
    std::string caeExpiration;
    std::string invoiceNumber;
    std::string invoiceType;
};

struct TicketData {
    std::string businessName;
    std::optional<std::string> localAddress;
    std::string sellerName;
    std::optional<std::string> buyerName;
    std::vector<TicketProduct> products;
    std::vector<TicketLooseProduct> looseProducts;
    double subtotal = 0;
    // This and the two amounts below are held as positive numbers; the layout adds the minus sign.
    std::optional<double> discounts;
    std::optional<double> appliedCouponsAmount;
    std::optional<double> appliedOffersAmount;
    // Printed as received, not recomputed from the subtotal and the deductions.
    double total = 0;
    std::vector<TicketPaymentMethod> paymentMethods;
    std::optional<std::string> date;
    std::optional<std::string> orderId;
    std::optional<FiscalData> fiscalData;
};

decode::Result<TicketProduct> read_ticket_product(const nlohmann::json& value);
decode::Result<TicketLooseProduct> read_ticket_loose_product(const nlohmann::json& value);
decode::Result<TicketPaymentMethod> read_ticket_payment_method(const nlohmann::json& value);
decode::Result<FiscalData> read_fiscal_data(const nlohmann::json& value);
decode::Result<TicketData> read_ticket_data(const nlohmann::json& value);

}  // namespace quor::printer
