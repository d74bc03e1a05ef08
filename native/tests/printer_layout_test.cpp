// Golden streams of the three layouts, spelled out byte by byte: commands as
// hex, texts as the ASCII the printer receives.

#include "printer/label_layout.hpp"
#include "printer/test_page.hpp"
#include "printer/ticket_layout.hpp"
#include "support/printer_fixtures.hpp"

#include <gtest/gtest.h>

using namespace quor::printer;
using quor::test::H;
using quor::test::rule;
using quor::test::T;
using quor::test::to_hex;
using quor::test::operator+;

namespace {

// left, n spaces, right, LF
Bytes row(const std::string& left, std::size_t spaces, const std::string& right) {
    // The caller gives the number of spaces, so the padding is stated by hand instead of being
    // worked out the way the layout does it. At normal size the three parts add up to 48 columns,
    // at double width to 24.
    return T(left + std::string(spaces, ' ') + right + "\n");
}

Bytes code128(const std::string& data) {
    // Neither doubles braces nor replaces control bytes, and the count must fit in one byte. It
    // therefore suits only plain data of up to 253 characters, such as the short codes below.
    return H("1D 6B 49") + Bytes{static_cast<std::uint8_t>(2 + data.size())} + H("7B 42") + T(data);
}

TicketData minimal_ticket() {
    // Fields not set here keep their defaults, so a test that starts from this ticket sees only
    // the effect of what it changes itself.
    TicketData t;
    t.businessName = "Kiosco";
    t.sellerName = "Ana";
    return t;
}

}  // namespace

TEST(TestPage, IsTheFixed142ByteStream) {
    // Each rule is 48 characters and a line feed, 49 bytes. Two of them make 98, the two texts 5 +
    // 16 = 21 and the commands 23, which gives 142.
    Bytes expected = H("1B 40 1B 61 01 1B 45 01 1D 21 11") + T("QUOR\n") + H("1D 21 00 1B 45 00") +
                     rule('=') + T("Printer test OK\n") + rule('=') + H("1B 64 03 1D 56 00");
    // Checks the hand-written stream itself, so a slip in the expectation shows up apart from a
    // fault in the page.
    EXPECT_EQ(expected.size(), 142u);
    EXPECT_EQ(to_hex(build_test_page()), to_hex(expected));
}

TEST(TicketLayout, MinimalReceiptIs682Bytes) {
    // A missing date prints as "---", while an empty list of payment methods leaves "Metodo: "
    // with nothing after it. The total is set at double width, where the paper holds 24 columns: 6
    // + 12 + 6. The closing line about fiscal validity appears because the ticket has no fiscal
    // data.
    Bytes expected =
        H("1B 40 1B 64 01 1B 61 01") + rule('=') + H("1D 21 11 1B 45 01") + T("KIOSCO\n") +
        H("1B 45 00 1D 21 00") + rule('=') + H("1B 61 00") + rule('-') + T("Fecha: ---\n") +
        T("Vendedor: Ana\n") + rule('-') + H("1B 45 01") + T("PRODUCTOS:\n") + H("1B 45 00") +
        rule('-') + row("Subtotal:", 33, "$ 0,00") + rule('-') + H("1B 45 01 1D 21 11") +
        row("TOTAL:", 12, "$ 0,00") + H("1D 21 00 1B 45 00") + rule('=') + H("1B 61 01") +
        T("Metodo: \n") + rule('=') + H("1B 61 01 1B 45 01") + T("Gracias por su compra!\n") +
        H("1B 45 00") + T("* Comprobante sin validez fiscal\n") + rule('=') +
        H("1B 64 03 1D 56 00");
    // A wrong size ends the test here, before two long hex dumps are compared.
    ASSERT_EQ(expected.size(), 682u);
    EXPECT_EQ(to_hex(build_ticket(minimal_ticket())), to_hex(expected));
}

TEST(TicketLayout, FullReceiptWithEveryRowAndTheFiscalBlock) {
    TicketData t;
    t.businessName = "Ferretería López";
    t.localAddress = "Av. Siempreviva 742";
    t.sellerName = "Ana";
    t.buyerName = "Juan Pérez";
    t.date = "15/12/2026 10:30";
    t.orderId = "A-1001";
    // The first name fits in the 26 characters a product gets. The second is longer, so it keeps
    // 23 characters and ends in dots.
    t.products = {{"Coca Cola 2.25L", 2, 1500},
                  {"Tornillo autoperforante 8x1/2 punta mecha", 1, 99.99}};
    t.looseProducts = {{"Queso Cremoso", 0.75, "kg", 3225.5}};
    // The figures agree with each other: 6325.49 - 150 - 200 - 50 = 5925.49.
    t.subtotal = 6325.49;
    t.discounts = 150;
    t.appliedCouponsAmount = 200;
    t.appliedOffersAmount = 50;
    t.total = 5925.49;
    t.paymentMethods = {{"Efectivo"}, {"Tarjeta"}};
    // The values are given by position, in the order CAE, its expiration, invoice number, invoice
    // type. The receipt prints them in another order, with type and number first, so swapping
    // members of the struct would show up here.
    t.fiscalData = FiscalData{"74123456789012", "2026-12-25", "0001-00001234", "B"};

    Bytes expected =
        H("1B 40 1B 64 01 1B 61 01") + rule('=') + H("1D 21 11 1B 45 01") + T("FERRETERIA LOPEZ\n") + H("1B 45 00 1D 21 00") + rule('=') +
        T("Dir: Av. Siempreviva 742\n") + H("1B 61 00") + rule('-') +
        T("Fecha: 15/12/2026 10:30\n") + T("Vendedor: Ana\n") + T("Cliente: Juan P") + H("82") +
        T("rez\n") + T("Orden: A-1001\n") + rule('-') + H("1B 45 01") + T("PRODUCTOS:\n") +
        H("1B 45 00") + row("2x Coca Cola 2.25L", 21, "$ 1500,00") +
        row("1x Tornillo autoperforante...", 12, "$ 99,99") +
        row("0.75kg Queso Cremoso", 19, "$ 3225,50") + rule('-') +
        row("Subtotal:", 30, "$ 6325,49") + row("Descuentos:", 28, "-$ 150,00") +
        row("Cupones:", 31, "-$ 200,00") + row("Ofertas:", 32, "-$ 50,00") + rule('-') +
        H("1B 45 01 1D 21 11") + row("TOTAL:", 9, "$ 5925,49") + H("1D 21 00 1B 45 00") +
        rule('=') + H("1B 61 01") + T("Metodo: Efectivo, Tarjeta\n") +
        // fiscal block
        rule('=') + H("1B 61 00") + T("Tipo: Factura B\n") + T("Nro: 0001-00001234\n") +
        T("CAE: 74123456789012\n") + T("Vto CAE: 2026-12-25\n") + H("1B 61 01") +
        H("1D 68 32 1D 77 02 1D 48 02") + code128("74123456789012") +
        // closing, without the "no fiscal value" line
        rule('=') + H("1B 61 01 1B 45 01") + T("Gracias por su compra!\n") + H("1B 45 00") +
        rule('=') + H("1B 64 03 1D 56 00");
    EXPECT_EQ(to_hex(build_ticket(t)), to_hex(expected));
}

TEST(TicketLayout, OptionalLinesFollowPresenceAndEmptiness) {
    auto text_of = [](const TicketData& t) {
        // The bytes are held in a named variable because both iterators must come from the same
        // buffer. Building the string from iterators also keeps the zero bytes inside commands,
        // where a C string would end.
        Bytes b = build_ticket(t);
        return std::string(b.begin(), b.end());
    };
    TicketData t = minimal_ticket();
    // Date and order number print whenever they are present, even when empty. Buyer and address
    // must also be non-empty, and a deduction must be greater than zero.
    t.date = "";
    t.orderId = "";
    t.buyerName = "";
    t.localAddress = "";
    t.discounts = 0;
    t.appliedCouponsAmount = -10;
    std::string s = text_of(t);
    EXPECT_NE(s.find("Fecha: \n"), std::string::npos);
    EXPECT_NE(s.find("Orden: \n"), std::string::npos);
    EXPECT_EQ(s.find("Cliente:"), std::string::npos);
    EXPECT_EQ(s.find("Dir:"), std::string::npos);
    EXPECT_EQ(s.find("Descuentos:"), std::string::npos);
    EXPECT_EQ(s.find("Cupones:"), std::string::npos);

    t = minimal_ticket();
    t.products = {{std::string(30, 'P'), 1, 1}};
    t.looseProducts = {{std::string(30, 'L'), 1, "", 1}};
    s = text_of(t);
    // A product name is cut at 26 characters, 23 plus dots, and a loose product's at 24, 21 plus
    // dots. An empty unit leaves just the quantity and a space. The two spaces at the end of the
    // search text show that padding follows the cut name.
    EXPECT_NE(s.find("1x " + std::string(23, 'P') + "...  "), std::string::npos);
    EXPECT_NE(s.find("1 " + std::string(21, 'L') + "...  "), std::string::npos);
    // The left text has 17 + 26 = 43 characters and the price 12. That is 55 in a 48-column line,
    // so no padding is left and neither side is cut again.
    t.products = {{std::string(40, 'P'), 123456789012345, 1234567.5}};  // too long: the texts touch
    s = text_of(t);
    EXPECT_NE(s.find("123456789012345x " + std::string(23, 'P') + "...$ 1234567,50\n"), std::string::npos);
}

namespace {

LabelData label(std::string name, std::string barcode) {
    // Only name and barcode are set. The optional fields stay absent, and absence matters: a unit
    // price or a unit type, even an empty one, turns the label into a weighed one.
    LabelData l;
    l.productName = std::move(name);
    l.barcode = std::move(barcode);
    return l;
}

}  // namespace

TEST(LabelLayout, StandardLabelsInTheThreeSizes) {
    // small: the name at normal size, no business header, no QR code
    LabelData small = label("Yerba 1", "7790001");
    small.price = 1500;
    small.businessName = "Ignorado";
    small.qrData = "ignorado";
    // The size picks the barcode height, the magnification and the final feed. Across the three
    // sizes here the heights are hex 28, 3C and 50, or 40, 60 and 80 dots, and the feed before the
    // cut is 5, 5 and 6 lines.
    Bytes small_expected =
        H("1B 40 1B 61 01 1B 45 01 1D 21 00") + T("Yerba 1\n") + H("1D 21 00 1B 45 00") +
        H("1B 64 01 1D 68 28 1D 77 02 1D 48 02") + code128("7790001") + H("1B 64 01") +
        H("1B 45 01 1D 21 01") + T("$ 1500,00\n") + H("1D 21 00 1B 45 00") + H("1B 64 05 1D 56 00");
    EXPECT_EQ(to_hex(build_labels({{small}, 1, LabelSize::Small})), to_hex(small_expected));

    // medium: business header, name cut to 24 at double width, variant, SKU; no QR code
    LabelData medium = label(std::string(30, 'N'), "ABC");
    medium.businessName = "Almacén Don José";
    medium.businessAddress = "Calle 1";
    medium.variant = "Rojo";
    medium.sku = "SKU-9";
    medium.price = 99.5;
    medium.qrData = "ignorado";
    // The name is printed at double width, so 24 characters fill the 48 columns: the 30 letters
    // become 21 and dots. The business name keeps its case here, unlike on a ticket.
    Bytes medium_expected =
        H("1B 40 1B 61 01") + T("Almac") + H("82") + T("n Don Jos") + H("82") + T("\n") +
        T("Calle 1\n") + rule('-') + H("1B 45 01 1D 21 10") + T(std::string(21, 'N') + "...\n") +
        H("1D 21 00 1B 45 00") + T("Rojo\n") + T("SKU: SKU-9\n") +
        H("1B 64 01 1D 68 3C 1D 77 02 1D 48 02") + code128("ABC") + H("1B 64 01") +
        H("1B 45 01 1D 21 11") + T("$ 99,50\n") + H("1D 21 00 1B 45 00") + H("1B 64 05 1D 56 00");
    EXPECT_EQ(to_hex(build_labels({{medium}, 1, LabelSize::Medium})), to_hex(medium_expected));

    // large, two copies: QR code after ESC d 1, no price line without a price
    LabelData large = label("Mate", "1");
    large.qrData = "https://q.ar/1";
    // The QR data length is 14 + 3 = 17, hex 11, and the module size is 4. A copy starts by
    // centring and ends with its own cut, so copies can simply follow one another after a single
    // 1B 40.
    Bytes copy = H("1B 61 01 1B 45 01 1D 21 10") + T("Mate\n") + H("1D 21 00 1B 45 00") +
                 H("1B 64 01 1D 68 50 1D 77 02 1D 48 02") + code128("1") + H("1B 64 01") +
                 H("1B 64 01") + H("1D 28 6B 04 00 31 41 32 00 1D 28 6B 03 00 31 43 04") +
                 H("1D 28 6B 03 00 31 45 31 1D 28 6B 11 00 31 50 30") + T("https://q.ar/1") +
                 H("1D 28 6B 03 00 31 51 30") + H("1B 64 06 1D 56 00");
    EXPECT_EQ(to_hex(build_labels({{large}, 2, LabelSize::Large})), to_hex(H("1B 40") + copy + copy));
}

TEST(LabelLayout, WeighedLabelsInTheThreeSizes) {
    // small: unit price per kg, PLU line left-aligned, the amount without "$ "
    LabelData small = label("Queso", "2000123");
    small.unitPrice = 4500;
    small.sku = "123";
    small.price = 2250;
    // A weighed label goes back to centred after each left-aligned line, which is why 1B 61 01 and
    // 1B 61 00 stand next to each other between the unit price and the PLU. Without a unit type
    // the price is per kg. The amount leaves out "$ " because the heading above it already carries
    // the sign.
    Bytes small_expected =
        H("1B 40 1B 61 01 1B 45 01 1D 21 00") + T("Queso\n") + H("1D 21 00 1B 45 00") +
        H("1B 61 00") + row("Precio $/kg", 28, "$ 4500,00") + H("1B 61 01") + H("1B 61 00") +
        T("PLU: 123\n") + H("1B 61 01") + H("1B 64 01 1D 68 28 1D 77 02 1D 48 02") +
        code128("2000123") + H("1B 64 01") + rule('=') + H("1B 45 01") + T("IMPORTE $\n") +
        H("1D 21 01") + T("2250,00\n") + H("1D 21 00 1B 45 00") + rule('=') +
        H("1B 64 05 1D 56 00");
    EXPECT_EQ(to_hex(build_labels({{small}, 1, LabelSize::Small})), to_hex(small_expected));

    // medium: an empty unit type still makes it weighed; no unit price, no amount
    LabelData medium = label("Pan", "77");
    medium.unitType = "";
    medium.sku = "77";
    medium.businessName = "Panadería";
    // The "PLU:" prefix in place of "SKU:" shows that the weighed layout was chosen. Without a
    // price the whole amount block goes, both of its rules included.
    Bytes medium_expected =
        H("1B 40 1B 61 01") + T("Panader") + H("A1") + T("a\n") + rule('-') +
        H("1B 45 01 1D 21 10") + T("Pan\n") + H("1D 21 00 1B 45 00") + H("1B 61 00") +
        T("PLU: 77\n") + H("1B 61 01") + H("1B 64 01 1D 68 3C 1D 77 02 1D 48 02") + code128("77") +
        H("1B 64 01") + H("1B 64 05 1D 56 00");
    EXPECT_EQ(to_hex(build_labels({{medium}, 1, LabelSize::Medium})), to_hex(medium_expected));

    // large: its own unit, never a QR code
    LabelData large = label("Jamón", "");
    large.unitType = "100g";
    large.unitPrice = 850.75;
    large.price = 1701.5;
    large.qrData = "ignorado";
    // An empty barcode still sends the barcode command, with a count of 2 for the prefix alone.
    // There is no PLU line because no sku is set.
    Bytes large_expected =
        H("1B 40 1B 61 01 1B 45 01 1D 21 10") + T("Jam") + H("A2") + T("n\n") +
        H("1D 21 00 1B 45 00") + H("1B 61 00") + row("Precio $/100g", 27, "$ 850,75") +
        H("1B 61 01") + H("1B 64 01 1D 68 50 1D 77 02 1D 48 02") + code128("") + H("1B 64 01") +
        rule('=') + H("1B 45 01") + T("IMPORTE $\n") + H("1D 21 11") + T("1701,50\n") +
        H("1D 21 00 1B 45 00") + rule('=') + H("1B 64 06 1D 56 00");
    EXPECT_EQ(to_hex(build_labels({{large}, 1, LabelSize::Large})), to_hex(large_expected));
}

TEST(LabelLayout, CopiesRepeatEachLabelInOrderAndNothingPrintsNothing) {
    // With no labels or no copies, only the two-byte printer reset is left.
    EXPECT_EQ(to_hex(build_labels({{}, 3, LabelSize::Medium})), "1B 40");
    EXPECT_EQ(to_hex(build_labels({{label("A", "1")}, 0, LabelSize::Medium})), "1B 40");
    Bytes one_a = build_labels({{label("A", "1")}, 1, LabelSize::Small});
    Bytes one_b = build_labels({{label("B", "2")}, 1, LabelSize::Small});
    // Drops the reset 1B 40 from each single run, leaving the bytes of one label, since a longer
    // run sends the reset just once.
    Bytes a(one_a.begin() + 2, one_a.end()), b(one_b.begin() + 2, one_b.end());
    EXPECT_EQ(to_hex(build_labels({{label("A", "1"), label("B", "2")}, 2, LabelSize::Small})),
              to_hex(H("1B 40") + a + a + b + b));
    // The line feed in the search text matters: it shows that the name ends after 48 characters
    // and was not followed by dots or more text.
    EXPECT_NE(to_hex(build_labels({{label(std::string(48, 'x'), "1")}, 1, LabelSize::Small}))
                  .find(to_hex(T(std::string(48, 'x') + "\n"))),
              std::string::npos);  // a small name of 48 characters is whole
}

TEST(LabelLayout, OversizedRunsAndQrDataAreRefusedBeforeBuilding) {
    // The copy count is the largest 32-bit unsigned value. The request is only checked, never
    // built, so the test needs no memory for such a run.
    LabelPrintRequest request{{label("A", "1")}, 4294967295u, LabelSize::Small};
    auto refused = check_label_request(request);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().display().starts_with("Invalid configuration: 1 labels x "
                                                      "4294967295 copies"));
    EXPECT_TRUE(check_label_request({{label("A", "1")}, 1000, LabelSize::Small}));

    LabelData qr = label("A", "1");
    // The QR limit counts only where a QR code is printed: the same label is refused as large and
    // accepted as medium.
    qr.qrData = std::string(kQrDataLimit + 1, 'q');
    EXPECT_FALSE(check_label_request({{qr}, 1, LabelSize::Large}));
    EXPECT_TRUE(check_label_request({{qr}, 1, LabelSize::Medium}));  // printed without a QR code
    qr.qrData = std::string(kQrDataLimit, 'q');
    EXPECT_TRUE(check_label_request({{qr}, 1, LabelSize::Large}));
}
