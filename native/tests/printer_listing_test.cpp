#include "printer/cups.hpp"
#include "printer/windows_spooler.hpp"
#include "support/printer_fixtures.hpp"
#include "support/run_invoke.hpp"

#include <gtest/gtest.h>

#include <chrono>

using namespace quor::printer;
using quor::test::run_invoke;
using quor::test::StandIn;

TEST(PrinterListingParsing, LpstatLinesGiveTheirFirstWord) {
    struct Case {
        const char* line;
        const char* name;  // nullptr: no record
    };
    // Bytes that aren't UTF-8 come out as the replacement character, EF BF BD. That literal is
    // split in two because the b of "byte" would otherwise be read as another hex digit of the
    // escape.
    const Case cases[] = {
        {"TM-T20 accepting requests since Mon 15 Dec 2026 10:00:00", "TM-T20"},
        {"\tCaja_ñandú\u00a0aceptando", "Caja_ñandú"},  // no-break space is white space too
        {"Solo", "Solo"},
        {"   \t ", nullptr},
        {"", nullptr},
        {"bad\xff" "byte x", "bad\xef\xbf\xbd" "byte"},
    };
    for (const auto& c : cases) {
        auto name = parse_lpstat_line(c.line);
        if (!c.name)
            EXPECT_FALSE(name) << c.line;
        else
            EXPECT_EQ(name.value_or("<none>"), c.name);
    }
}

TEST(PrinterListingParsing, GetPrinterCsvLinesKeepCommasQuotesAndAccentsOfNames) {
    struct Case {
        const char* line;
        const char* name;  // nullptr: no record
        const char* port;
    };
    // A record needs at least two fields, and those after the second are ignored. Inside quotes a
    // comma is plain text and a doubled quote stands for one.
    const Case cases[] = {
        {R"("EPSON TM-T20","USB001")", "EPSON TM-T20", "USB001"},
        {R"("Caja, mostrador","IP_192.168.0.50")", "Caja, mostrador", "IP_192.168.0.50"},
        {R"("La ""rápida"" de Ñuñoa","COM3:")", "La \"rápida\" de Ñuñoa", "COM3:"},
        {R"(Sin,Comillas,extra)", "Sin", "Comillas"},
        {R"("sin puerto")", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        auto printer = parse_win_printer_line(c.line);
        if (!c.name) {
            EXPECT_FALSE(printer) << c.line;
            continue;
        }
        // Stops before the dereferences below if there is no record.
        ASSERT_TRUE(printer) << c.line;
        EXPECT_EQ(printer->name, c.name);
        EXPECT_EQ(printer->port, c.port);
    }
}

TEST(PrinterListingParsing, WindowsCommandLinesQuoteAsCommandLineToArgvReadsThem) {
    struct Case {
        std::vector<std::string> argv;
        const char* line;
    };
    // Backslashes are special only in front of a quote. In a\"b c the single backslash is doubled
    // and one more escapes the quote, which makes three. An empty argument needs quotes, or it
    // would vanish from the line.
    const Case cases[] = {
        {{"powershell", "-NoProfile"}, "powershell -NoProfile"},
        {{"a b", ""}, R"("a b" "")"},
        {{R"(say "hi")"}, R"("say \"hi\"")"},
        {{R"(C:\dir\)"}, R"(C:\dir\)"},               // no quoting: backslashes literal
        {{R"(C:\my dir\)"}, R"("C:\my dir\\")"},      // doubled before the closing quote
        {{R"(a\"b c)"}, R"("a\\\"b c")"},
        {{"line\nbreak"}, "\"line\nbreak\""},
    };
    for (const auto& c : cases) EXPECT_EQ(windows_command_line(c.argv), c.line);
}

TEST(PrinterListings, CupsQueuesComeFromLpstat) {
    // The doubled backslashes leave the escapes for the shell's printf to expand. Blank lines give
    // no record, and the last line counts although no newline ends it.
    StandIn lpstat("lpstat",
                   "printf 'TM-T20 accepting requests since Mon\\n\\n  \\nCaja_ñandú aceptando\\r\\nZebra'");
    auto result = run_invoke("list_cups_printers", "{}", {}, {{"QUOR_LPSTAT_PATH", lpstat.path()}});
    EXPECT_EQ(result.last_line(),
              R"({"error":null,"result":{"data":[{"name":"TM-T20"},{"name":"Caja_ñandú"},{"name":"Zebra"}]}})");
    EXPECT_EQ(lpstat.args(), std::vector<std::string>{"-a"});

    // The queue is printed before the failing exit status, so this shows that output from a failed
    // run is thrown away.
    StandIn failing("lpstat", "echo 'TM-T20 accepting'\nexit 1");
    EXPECT_EQ(run_invoke("list_cups_printers", "{}", {}, {{"QUOR_LPSTAT_PATH", failing.path()}})
                  .last_line(),
              R"({"error":null,"result":{"data":[]}})");
    EXPECT_EQ(run_invoke("list_cups_printers", "{}", {}, {{"QUOR_LPSTAT_PATH", "/nonexistent/lpstat"}})
                  .last_line(),
              R"({"error":null,"result":{"data":[]}})");
}

TEST(PrinterListings, AHangingListerIsGivenUpAfterAFewSeconds) {
    // With exec, sleep takes over the script's own process, so no shell is left waiting for a
    // child. The line already printed is dropped as well.
    StandIn hanging("lpstat", "echo 'TM-T20 accepting'\nexec sleep 60");
    auto started = std::chrono::steady_clock::now();
    auto result = run_invoke("list_cups_printers", "{}", {}, {{"QUOR_LPSTAT_PATH", hanging.path()}});
    auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(result.last_line(), R"({"error":null,"result":{"data":[]}})");
    // Ten seconds leaves room for a slow machine and is still far below the 60 the script would
    // take.
    EXPECT_LT(took, std::chrono::seconds(10));
}

TEST(PrinterListings, WindowsPrintersComeFromGetPrinterCsv) {
    // The header row, the blank line and the line without a comma must all disappear from the
    // result.
    StandIn powershell("powershell",
                       "printf '\"Name\",\"PortName\"\\r\\n\"Caja, mostrador\",\"USB001\"\\r\\n\\r\\n"
                       "sin coma\\r\\n\"La \"\"rápida\"\"\",\"COM3:\"\\r\\n'");
    auto result = run_invoke("list_win_printers", "{}", {}, {{"QUOR_POWERSHELL_PATH", powershell.path()}});
    EXPECT_EQ(result.last_line(),
              R"({"error":null,"result":{"data":[{"name":"Caja, mostrador","port":"USB001"},{"name":"La \"rápida\"","port":"COM3:"}]}})");
    EXPECT_EQ(powershell.args(), list_printers_arguments());
    EXPECT_EQ(powershell.args().back(),
              "Get-Printer | Select-Object Name,PortName | ConvertTo-Csv -NoTypeInformation");

    StandIn header_only("powershell", "printf '\"Name\",\"PortName\"\\r\\n'");
    EXPECT_EQ(run_invoke("list_win_printers", "{}", {}, {{"QUOR_POWERSHELL_PATH", header_only.path()}})
                  .last_line(),
              R"({"error":null,"result":{"data":[]}})");
    // No PowerShell on this system: an empty list.
    EXPECT_EQ(run_invoke("list_win_printers", "{}", {},
                         {{"QUOR_POWERSHELL_PATH", "/nonexistent/powershell"}})
                  .last_line(),
              R"({"error":null,"result":{"data":[]}})");
}

TEST(PrinterListings, SerialPortsAreListedByName) {
    auto result = run_invoke("list_printers", "{}");
    EXPECT_EQ(result.exit_status, 0);
    auto envelope = nlohmann::json::parse(result.last_line());
    EXPECT_TRUE(envelope["error"].is_null());
    // Ports depend on the machine, so only the shape is checked, and the loop may run zero times.
    for (const auto& port : envelope["result"]["data"]) {
        EXPECT_EQ(port.size(), 1u);
        EXPECT_TRUE(port["name"].is_string());
    }
}
