// The names the export save dialogs propose.

#include "export/save_names.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// std::tm counts years from 1900 and months from 0, so 5 January 2027 is stored as tm_year 127,
// tm_mon 0 and tm_mday 5. The time of day stays zero.
std::tm day(int year, int month, int mday) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = mday;
    return t;
}

TEST(SaveNames, AReportIsNamedWithItsDay) {
    EXPECT_EQ(quor::dated_file_name("inventario", day(2026, 12, 17), "csv"), "inventario-2026-12-17.csv");
    EXPECT_EQ(quor::dated_file_name("precios", day(2027, 1, 5), "csv"), "precios-2027-01-05.csv");
}

TEST(SaveNames, ADocumentIsNamedByItsTitle) {
    struct Case {
        const char* scenario;
        std::string html;
        const char* name;
    };
    // The expected names fix the combined result: entities are decoded, forbidden characters count
    // as blanks, and blank runs shrink to one, so the third title ends as "1 2 A". A title with
    // nothing usable left falls back to "documento".
    const Case cases[] = {
        {"plain title", "<html><head><title>Orden de Venta</title></head></html>", "Orden de Venta.pdf"},
        {"accents kept", "<TITLE lang=\"es\">Transferencia de Mercadería</TITLE>", "Transferencia de Mercadería.pdf"},
        {"escaped and forbidden characters", "<title>Deuda &amp; saldo: 1/2 &quot;A&quot;</title>", "Deuda & saldo 1 2 A.pdf"},
        {"blank runs and edge dots", "<title>  ..Nota\n\tde   pedido.. </title>", "Nota de pedido.pdf"},
        {"no title", "<p>x</p>", "documento.pdf"},
        {"an empty one", "<title> ... </title>", "documento.pdf"},
        {"unclosed", "<title>Orden", "documento.pdf"},
    };
    for (const auto& c : cases) EXPECT_EQ(quor::pdf_file_name(c.html), c.name) << c.scenario;
}

TEST(SaveNames, ALongTitleIsCutOnACharacter) {
    std::string title;
    for (int i = 0; i < 100; ++i) title += "ñ";  // two bytes each
    std::string name = quor::pdf_file_name("<title>" + title + "</title>");
    // The title is 200 bytes; 120 are kept, which is 60 whole characters, and ".pdf" adds 4.
    EXPECT_EQ(name.size(), 120 + 4);
    EXPECT_EQ(name.substr(0, 2), "ñ");
    // Two bytes of the last character plus four of the extension.
    EXPECT_EQ(name.substr(name.size() - 6), "ñ.pdf");
}

}  // namespace
