/*
 * Lays out a receipt as one ESC/POS byte stream, from the header through product lines, totals and
 * payment to the final cut. Bold, size and alignment are printer state that lasts until another
 * command changes it, so styles are switched off again before the text that must not have them.
 * Fiscal data adds the invoice block and also drops the closing line about missing fiscal
 * validity.
 */
#include "printer/ticket_layout.hpp"

#include "printer/unicode_text.hpp"

namespace quor::printer {

using namespace cmd;

namespace {

// Prints its text left-aligned, then centres for the barcode and leaves centring on for the
// caller. The barcode height, width and caption settings have to reach the printer before the
// barcode itself.
void push_fiscal_block(Bytes& out, const FiscalData& fiscal) {
    push_rule(out, '=', kPaperColumns);
    push_bytes(out, {ESC, 'a', 0});
    push_line(out, "Tipo: Factura " + fiscal.invoiceType);
    push_line(out, "Nro: " + fiscal.invoiceNumber);
    push_line(out, "CAE: " + fiscal.cae);
    push_line(out, "Vto CAE: " + fiscal.caeExpiration);
    push_bytes(out, {ESC, 'a', 1});
    push_bytes(out, {GS, 'h', 50, GS, 'w', 2, GS, 'H', 2});
    push_code128(out, fiscal.cae);
}

// Discounts print as "-$ 150,00"; nothing for none, zero or a negative amount.
void push_deduction(Bytes& out, std::string_view label, const std::optional<double>& amount) {
    if (amount && *amount > 0) push_two_columns(out, label, "-" + format_money(*amount), 48);
}

// An empty string counts as absent, so no bare label is printed for it.
bool non_empty(const std::optional<std::string>& text) { return text && !text->empty(); }

}  // namespace

Bytes build_ticket(const TicketData& t) {
    Bytes out;
    out.reserve(kStreamStartCapacity);
    // The reset comes first so that no style left over from an earlier job affects this one.
    push_bytes(out, {ESC, '@', ESC, 'd', 1, ESC, 'a', 1});
    push_rule(out, '=', kPaperColumns);
    push_bytes(out, {GS, '!', 0x11, ESC, 'E', 1});
    push_line(out, to_upper_any_locale(t.businessName));
    push_bytes(out, {ESC, 'E', 0, GS, '!', 0x00});
    push_rule(out, '=', kPaperColumns);
    if (non_empty(t.localAddress)) push_line(out, "Dir: " + *t.localAddress);
    push_bytes(out, {ESC, 'a', 0});
    push_rule(out, '-', kPaperColumns);
    push_line(out, "Fecha: " + t.date.value_or("---"));
    push_line(out, "Vendedor: " + t.sellerName);
    if (non_empty(t.buyerName)) push_line(out, "Cliente: " + *t.buyerName);
    if (t.orderId) push_line(out, "Orden: " + *t.orderId);
    push_rule(out, '-', kPaperColumns);

    push_bytes(out, {ESC, 'E', 1});
    push_line(out, "PRODUCTOS:");
    push_bytes(out, {ESC, 'E', 0});
    // The limit on the name keeps room for the quantity and the price on a 48-column line. Loose
    // products get two characters less, because their unit stands next to the quantity.
    for (const auto& p : t.products)
        push_two_columns(out, format_quantity(p.quantity) + "x " + truncate_text(p.name, 26),
                         format_money(p.price), 48);
    for (const auto& p : t.looseProducts)
        push_two_columns(out,
                         format_quantity(p.quantity) + p.unitType + " " + truncate_text(p.name, 24),
                         format_money(p.price), 48);
    push_rule(out, '-', kPaperColumns);

    push_two_columns(out, "Subtotal:", format_money(t.subtotal), 48);
    push_deduction(out, "Descuentos:", t.discounts);
    push_deduction(out, "Cupones:", t.appliedCouponsAmount);
    push_deduction(out, "Ofertas:", t.appliedOffersAmount);
    push_rule(out, '-', kPaperColumns);
    // Double width: 24 characters fill the paper.
    push_bytes(out, {ESC, 'E', 1, GS, '!', 0x11});
    push_two_columns(out, "TOTAL:", format_money(t.total), 24);
    push_bytes(out, {GS, '!', 0x00, ESC, 'E', 0});
    push_rule(out, '=', kPaperColumns);

    push_bytes(out, {ESC, 'a', 1});
    std::string methods;
    // The separator goes before every entry except the first: A and B give "A, B", and an empty
    // list leaves only the label.
    for (std::size_t i = 0; i < t.paymentMethods.size(); ++i)
        methods += (i ? ", " : "") + t.paymentMethods[i].name;
    push_line(out, "Metodo: " + methods);
    if (t.fiscalData) push_fiscal_block(out, *t.fiscalData);
    push_rule(out, '=', kPaperColumns);
    push_bytes(out, {ESC, 'a', 1, ESC, 'E', 1});
    push_line(out, "Gracias por su compra!");
    push_bytes(out, {ESC, 'E', 0});
    if (!t.fiscalData) push_line(out, "* Comprobante sin validez fiscal");
    push_rule(out, '=', kPaperColumns);
    // The feed comes before the cut because the cutter sits beyond the print head; without it the
    // cut could fall in the last printed lines.
    push_bytes(out, {ESC, 'd', 3, GS, 'V', 0});
    return out;
}

}  // namespace quor::printer
