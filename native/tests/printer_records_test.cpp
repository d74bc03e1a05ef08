#include "printer/connection_config.hpp"
#include "printer/label_record.hpp"
#include "printer/ticket_record.hpp"
#include "support/in_process_command.hpp"
#include "support/printer_fixtures.hpp"
#include "support/run_invoke.hpp"
#include "support/test_app.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace quor::printer;
using nlohmann::json;

namespace {

struct Case {
    const char* input;
    const char* error;  // "" when the value reads
};

// Takes the reader as a template parameter so that one loop serves each record type, whatever the
// reader returns, as long as the result converts to bool and its error compares with text.
template <class Reader>
void expect_cases(Reader reader, std::initializer_list<Case> cases) {
    for (const auto& c : cases) {
        // The parser's objects hold their keys in sorted order and keep the last of two equal
        // keys. The readers therefore meet members alphabetically, not as written, and several
        // expectations depend on that.
        auto result = reader(json::parse(c.input));
        if (*c.error) {
            // Reading the error of a successful result isn't allowed, so this has to stop first.
            // It returns from the helper, which means that the remaining cases of the table are
            // skipped too.
            ASSERT_FALSE(result) << c.input;
            EXPECT_EQ(result.error(), c.error) << c.input;
        } else {
            // The error is asked for only when the read failed, since the message is built from
            // the same result.
            EXPECT_TRUE(result) << c.input << ": " << (result ? "" : result.error());
        }
    }
}

}  // namespace

TEST(ConnectionConfigRecord, ReadsTheFourKindsAndReportsTheFirstFault) {
    expect_cases(read_connection_config, {
        {R"({"type":"tcp","host":"10.0.0.5","port":9100})", ""},
        {R"({"host":"10.0.0.5","port":9100,"type":"tcp","name":"x"})", ""},
        {R"({"type":"usb","path":"/dev/ttyUSB0","baudRate":9600})", ""},
        {R"({"type":"usb","path":"/dev/ttyUSB0","baud_rate":4294967295})", ""},
        {R"({"type":"cups","printerName":"TM20"})", ""},
        {R"({"type":"cups","printer_name":""})", ""},
        {R"({"type":"winUsb","shareName":"POS-80"})", ""},
        {R"({"type":"tcp","host":"","port":0})", ""},
        {R"(["tcp","10.0.0.5",9100])", ""},
        {R"({"type":"usb","path":"p","baudRate":1,"baud_rate":2})", "duplicate field `baud_rate`"},
        {R"({"type":"cups","printerName":"a","printer_name":"b"})", "duplicate field `printer_name`"},
        {R"({"type":"Tcp","host":"h","port":1})",
         "unknown variant `Tcp`, expected one of `tcp`, `usb`, `cups`, `winUsb`"},
        {R"({"type":"epson","host":"h","port":1})",
         "unknown variant `epson`, expected one of `tcp`, `usb`, `cups`, `winUsb`"},
        {R"({"type":0})", "invalid type: integer `0`, expected variant identifier"},
        {R"({"type":null,"port":-1})", "invalid type: null, expected variant identifier"},
        {R"({"host":"h","port":1})", "missing field `type`"},
        {R"([])", "missing field `type`"},
        {R"({"type":"tcp"})", "missing field `host`"},
        {R"({"type":"usb","path":"p"})", "missing field `baud_rate`"},
        {R"({"type":"usb","host":"h","port":1})", "missing field `path`"},
        {R"({"type":"tcp","host":"h","port":65535})", ""},
        {R"({"type":"tcp","host":"h","port":65536})", "invalid value: integer `65536`, expected u16"},
        {R"({"type":"tcp","host":"h","port":-1})", "invalid value: integer `-1`, expected u16"},
        {R"({"type":"tcp","host":"h","port":9100.0})",
         "invalid type: floating point `9100.0`, expected u16"},
        {R"({"type":"tcp","host":"h","port":9.1e3})",
         "invalid type: floating point `9100.0`, expected u16"},
        {R"({"type":"tcp","host":"h","port":"9100"})",
         "invalid type: string \"9100\", expected u16"},
        {R"({"type":"usb","path":"p","baudRate":4294967296})",
         "invalid value: integer `4294967296`, expected u32"},
        {R"({"type":"tcp","host":5,"port":1})", "invalid type: integer `5`, expected a string"},
        {R"(["tcp","10.0.0.5"])",
         "invalid length 1, expected struct variant ConnectionConfig::Tcp with 2 elements"},
        {R"(["tcp","10.0.0.5",9100,1])", "invalid length 3, expected 2 elements in sequence"},
        {R"(["cups"])",
         "invalid length 0, expected struct variant ConnectionConfig::Cups with 1 element"},
        {"null", "invalid type: null, expected internally tagged enum ConnectionConfig"},
        {"7", "invalid type: integer `7`, expected internally tagged enum ConnectionConfig"},
        {R"("tcp")", "invalid type: string \"tcp\", expected internally tagged enum ConnectionConfig"},
    });
    auto usb = read_connection_config(json::parse(R"({"type":"usb","path":"/dev/x","baudRate":9600})"));
    ASSERT_TRUE(usb);
    // The table shows only that a value reads. These checks show that the type selects the right
    // alternative and that baudRate ends up in baud_rate.
    EXPECT_EQ(std::get<UsbConfig>(*usb).baud_rate, 9600u);
    EXPECT_EQ(std::get<UsbConfig>(*usb).path, "/dev/x");
}

namespace {

// The members a ticket can't do without, written without the enclosing braces so that more can be
// added behind them. The subtotal is a whole number on purpose of the check that it reads as 12.0.
const char* kRequiredTicket =
    R"("businessName":"","sellerName":"","products":[],"looseProducts":[],"subtotal":12,"total":0,"paymentMethods":[])";

std::string ticket_with(const std::string& extra) {
    // In the format string the outer doubled braces are literal ones and the three inner pairs are
    // fields: members, comma, extra. The comma is left out when there is nothing to add, as JSON
    // allows no trailing one. An extra member that repeats a required key replaces it, because the
    // parser keeps the last, and that is how the cases below put a faulty paymentMethods or
    // products in place of the empty one.
    return fmt::format("{{{}{}{}}}", kRequiredTicket, extra.empty() ? "" : ",", extra);
}

}  // namespace

TEST(TicketRecord, ReadsByKeyOrPositionAndReportsFaultsInKeyOrder) {
    auto reader = [](const json& v) { return read_ticket_data(v); };
    auto t = [](const std::string& extra) { return ticket_with(extra); };
    // All fifteen fields by position, with the closing bracket left off. A case can then close it
    // as it is, add ",null]" for sixteen elements, or cut at the last comma for fourteen.
    const std::string fifteen =
        R"(["Kiosco",null,"Ana",null,[["Coca",2,1500]],[],1,null,null,null,1,[["Efectivo"]],null,null,null)";
    std::vector<std::string> inputs;  // keep the texts alive for the cases
    // Hands back a pointer into the stored string, since a case holds only a const char*. It stays
    // valid while the vector neither grows past its capacity nor is destroyed.
    auto keep = [&](std::string s) { return inputs.emplace_back(std::move(s)).c_str(); };
    // Must come before the first keep. If the vector had to grow, its strings would move, and the
    // pointers to short ones, which are stored inside the string object, would dangle. A table
    // with more than 64 kept texts needs a larger number here.
    inputs.reserve(64);
    // Faults in members that are there come before missing ones: a total of "1" is reported
    // although most required fields are absent. Among faulty members the first in key order wins,
    // so appliedOffersAmount is reported before subtotal. Optional fields accept null, required
    // ones don't, and unknown keys are ignored whatever they hold. Keys are case-sensitive, so
    // BusinessName doesn't count as businessName. Nested records can also be given by position,
    // and they must then have exactly the expected number of elements.
    expect_cases(reader, {
        {keep(t("")), ""},
        {keep(t(R"("businessAddress":{"x":1},"localName":7,"discounts":null,"fiscalData":null)")), ""},
        {keep(t(R"("paymentMethods":[{"name":"Efectivo","amount":100}])")), ""},
        {keep(t(R"("looseProducts":[{"name":"Q","quantity":0.5,"unitType":"","price":1}])")), ""},
        {keep(t(R"("products":[["Coca",2,1500]])")), ""},
        {keep(fifteen + "]"), ""},
        {"{}", "missing field `businessName`"},
        {R"({"businessName":"a","sellerName":"b","products":[],"looseProducts":[],"subtotal":1,"total":1})",
         "missing field `paymentMethods`"},
        {R"({"BusinessName":"a"})", "missing field `businessName`"},
        {R"({"total":"1","businessName":"a"})", "invalid type: string \"1\", expected f64"},
        {R"({"subtotal":null,"appliedOffersAmount":"x"})", "invalid type: string \"x\", expected f64"},
        {keep(t(R"("orderId":5)")), "invalid type: integer `5`, expected a string"},
        {R"({"subtotal":"12"})", "invalid type: string \"12\", expected f64"},
        {R"({"products":null})", "invalid type: null, expected a sequence"},
        {keep(t(R"("fiscalData":"x")")), "invalid type: string \"x\", expected struct FiscalData"},
        {keep(t(R"("fiscalData":{"cae":"1","caeExpiration":"2","invoiceNumber":"3"})")),
         "missing field `invoiceType`"},
        {keep(t(R"("paymentMethods":[{}])")), "missing field `name`"},
        {keep(t(R"("paymentMethods":[{"name":null}])")), "invalid type: null, expected a string"},
        {keep(t(R"("paymentMethods":[[]])")),
         "invalid length 0, expected struct TicketPaymentMethod with 1 element"},
        {keep(t(R"("products":[["Coca",2]])")),
         "invalid length 2, expected struct TicketProduct with 3 elements"},
        {keep(t(R"("products":[["Coca",2,1,4]])")),
         "invalid length 4, expected fewer elements in array"},
        {keep(t(R"("products":[null])")), "invalid type: null, expected struct TicketProduct"},
        {keep(t(R"("products":[{"name":"a","quantity":"2","price":"1"}])")),
         "invalid type: string \"1\", expected f64"},  // price sorts before quantity
        {keep(t(R"("products":[{"price":1}])")), "missing field `name`"},
        {keep(t(R"("looseProducts":[{"name":"Q","quantity":1,"price":1}])")),
         "missing field `unitType`"},
        // paymentMethods sorts before products
        {R"({"products":[{"name":1}],"paymentMethods":[{"name":2}]})",
         "invalid type: integer `2`, expected a string"},
        {keep(fifteen.substr(0, fifteen.rfind(',')) + "]"),
         "invalid length 14, expected struct TicketData with 15 elements"},
        {keep(fifteen + ",null]"), "invalid length 16, expected fewer elements in array"},
        {R"([null])", "invalid type: null, expected a string"},
        {"null", "invalid type: null, expected struct TicketData"},
        {"\"x\"", "invalid type: string \"x\", expected struct TicketData"},
    });
    auto read = read_ticket_data(json::parse(ticket_with("")));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->subtotal, 12.0);
    // Optional fields that were left out read as absent, not as zero or empty text. The layout
    // depends on this, because an absent date prints differently from an empty one.
    EXPECT_FALSE(read->discounts || read->date || read->orderId || read->fiscalData);
}

TEST(LabelRecord, ReadsRequestsLabelsAndSizes) {
    auto reader = [](const json& v) { return read_label_print_request(v); };
    // The label size may be a name or an object with that name as its single key and null as its
    // value. It may be left out but not be null, which is an error. In the array form the size can
    // be missing at the end, so [[],3] reads, while a label given by position needs its ten
    // elements even where they are null. With labels "x" and copies -1 the copies are reported,
    // since copiesPerLabel sorts before labels. Zero copies is a valid count.
    expect_cases(reader, {
        {R"({"labels":[],"copiesPerLabel":1})", ""},
        {R"({"labels":[{"productName":"","barcode":""}],"copiesPerLabel":0,"labelSize":"large"})", ""},
        {R"({"labels":[],"copiesPerLabel":4294967295,"labelSize":{"large":null}})", ""},
        {R"([[["n",null,"b",null,null,null,null,null,null,null]],3])", ""},
        {R"([[],3,"small"])", ""},
        {R"({"labels":[],"copiesPerLabel":2.0})", "invalid type: floating point `2.0`, expected u32"},
        {R"({"labels":[],"copiesPerLabel":2.5})", "invalid type: floating point `2.5`, expected u32"},
        {R"({"labels":[],"copiesPerLabel":-1})", "invalid value: integer `-1`, expected u32"},
        {R"({"labels":[],"copiesPerLabel":4294967296})",
         "invalid value: integer `4294967296`, expected u32"},
        {R"({"labels":[],"copiesPerLabel":null})", "invalid type: null, expected u32"},
        {R"({"labels":[],"copiesPerLabel":"2"})", "invalid type: string \"2\", expected u32"},
        {R"({"labels":[],"copiesPerLabel":1,"labelSize":null})",
         "invalid type: null, expected string or map"},
        {R"({"labels":[],"copiesPerLabel":1,"labelSize":"Large"})",
         "unknown variant `Large`, expected one of `small`, `medium`, `large`"},
        {R"({"labels":[],"copiesPerLabel":1,"labelSize":{"large":1}})",
         "invalid type: integer `1`, expected unit variant"},
        {R"({"labels":[],"copiesPerLabel":1,"labelSize":{}})",
         "invalid value: map, expected map with a single key"},
        {R"({"labels":[],"copiesPerLabel":1,"labelSize":{"small":null,"large":null}})",
         "invalid value: map, expected map with a single key"},
        {R"({"labels":[{}],"copiesPerLabel":1})", "missing field `productName`"},
        {R"({"labels":[{"productName":"a"}],"copiesPerLabel":1})", "missing field `barcode`"},
        {R"({"labels":[{"productName":null,"barcode":"1"}],"copiesPerLabel":1})",
         "invalid type: null, expected a string"},
        {R"({"labels":[{"productName":"a","barcode":"1","price":"1500"}],"copiesPerLabel":1})",
         "invalid type: string \"1500\", expected f64"},
        {R"({"labels":[{"product_name":"a","barcode":"1"}],"copiesPerLabel":1})",
         "missing field `productName`"},
        {R"({"labels":"x","copiesPerLabel":-1})", "invalid value: integer `-1`, expected u32"},
        {R"({"labels":[null],"copiesPerLabel":1})", "invalid type: null, expected struct LabelData"},
        {R"({"labels":["x"],"copiesPerLabel":1})",
         "invalid type: string \"x\", expected struct LabelData"},
        {R"([[]])", "invalid length 1, expected struct LabelPrintRequest with 3 elements"},
        {R"([[],1,"small",4])", "invalid length 4, expected fewer elements in array"},
        {R"([[["n",null,"b",null,null,null,null,null,null]],3])",
         "invalid length 9, expected struct LabelData with 10 elements"},
        {R"([[["n",null,"b",null,null,null,null,null,null,null,null]],3])",
         "invalid length 11, expected fewer elements in array"},
        {R"([[["n",null,null,null,null,null,null,null,null,null]],3])",
         "invalid type: null, expected a string"},
        {"null", "invalid type: null, expected struct LabelPrintRequest"},
        {"3", "invalid type: integer `3`, expected struct LabelPrintRequest"},
    });
    auto defaulted = read_label_print_request(json::parse(R"([[],3])"));
    ASSERT_TRUE(defaulted);
    // A size that isn't given becomes medium.
    EXPECT_EQ(defaulted->labelSize, LabelSize::Medium);
    EXPECT_EQ(defaulted->copiesPerLabel, 3u);
    auto label = read_label_data(json::parse(R"({"productName":"a","barcode":"1","variant":null,"price":1500})"));
    ASSERT_TRUE(label);
    // A null variant reads the same as a missing one, and the whole number 1500 is accepted for a
    // price.
    EXPECT_FALSE(label->variant);
    EXPECT_EQ(label->price, 1500.0);
}

// Bad arguments never reach the printer: the bridge refuses the call, with
// "config" judged before "data".
TEST(PrintCommandArguments, BadRecordsAreRejectedAtTheBridgeAndNothingIsSent) {
    // Listens on a local port for the whole test, so that a command that wrongly got past its
    // arguments would have something to connect to.
    quor::test::LoopbackPrinter printer;
    // Doubled braces are literal in the format string; the single pair takes the port the listener
    // was given.
    std::string good = fmt::format(R"({{"type":"tcp","host":"127.0.0.1","port":{}}})", printer.port());
    struct BridgeCase {
        const char* command;
        std::string args;
        std::string rejection;
    };
    // When both arguments are bad, as in the ticket call with two nulls, only the config is
    // reported. Cases about the data therefore use the good config, which also means that they
    // would reach the listener if the data were let through. An argument left out altogether has
    // its own wording, which names the command and the key.
    const BridgeCase cases[] = {
        {"test_printer", "{}",
         "invalid args `config` for command `test_printer`: command test_printer missing required "
         "key config"},
        {"test_printer", R"({"config":{"type":"epson","host":"127.0.0.1","port":1}})",
         "invalid args `config` for command `test_printer`: unknown variant `epson`, expected one "
         "of `tcp`, `usb`, `cups`, `winUsb`"},
        {"print_ticket", R"({"config":null,"data":null})",
         "invalid args `config` for command `print_ticket`: invalid type: null, expected "
         "internally tagged enum ConnectionConfig"},
        {"print_ticket", R"({"config":)" + good + "}",
         "invalid args `data` for command `print_ticket`: command print_ticket missing required "
         "key data"},
        {"print_ticket",
         R"({"config":)" + good +
             R"(,"data":{"businessName":"a","sellerName":"b","products":[],"looseProducts":[],"subtotal":1,"total":1}})",
         "invalid args `data` for command `print_ticket`: missing field `paymentMethods`"},
        {"print_labels",
         R"({"config":)" + good +
             R"(,"data":{"labels":[{"productName":"a","barcode":"1"},{"productName":"b"}],"copiesPerLabel":1}})",
         "invalid args `data` for command `print_labels`: missing field `barcode`"},
        {"print_labels", R"({"config":)" + good + R"(,"data":"labels"})",
         "invalid args `data` for command `print_labels`: invalid type: string \"labels\", "
         "expected struct LabelPrintRequest"},
    };
    for (const auto& c : cases) {
        auto result = quor::test::run_invoke(c.command, c.args);
        // A refused call ends with status 2 and puts the rejection on its last output line.
        EXPECT_EQ(result.exit_status, 2) << c.args;
        EXPECT_EQ(result.last_line(), c.rejection);
    }
    // Checked after the loop, so it covers the whole set of calls above.
    EXPECT_FALSE(printer.connected());
}

TEST(PrinterCommands, AnArgumentEchoedIntoAnErrorIsCutToAFewHundredBytes) {
    // A 10 MB text where each command quotes what it was given: the answer
    // stays under a kilobyte, as the HTTP commands' do.
    const std::string huge(10 * 1024 * 1024, 'h');
    const json tcp = {{"type", "tcp"}, {"host", huge}, {"port", 9100}};
    const json ticket = {{"businessName", "a"}, {"sellerName", "b"},  {"products", json::array()},
                         {"looseProducts", json::array()}, {"subtotal", 1}, {"total", 1},
                         {"paymentMethods", json::array()}};
    // The inner braces hold key and value pairs and make one object; the pair around them makes it
    // the single element of an array.
    const json labels = {{"labels", {{{"productName", "a"}, {"barcode", "1"}}}},
                         {"copiesPerLabel", 1}};
    // The first six cases carry records that read, so the long text comes back from the attempt to
    // use the printer. In the last two the record itself is refused and the text is quoted as an
    // unknown variant. The label size case leaves out copiesPerLabel and still reports the size,
    // as faulty members come before missing ones.
    const struct {
        const char* name;
        const char* command;
        json args;
    } cases[] = {
        {"a TCP printer's host", "test_printer", {{"config", tcp}}},
        {"a ticket's printer host", "print_ticket", {{"config", tcp}, {"data", ticket}}},
        {"a label run's printer host", "print_labels", {{"config", tcp}, {"data", labels}}},
        {"a serial port's path", "test_printer",
         {{"config", {{"type", "usb"}, {"path", "/nonexistent/" + huge}, {"baudRate", 9600}}}}},
        {"a CUPS queue", "test_printer", {{"config", {{"type", "cups"}, {"printerName", huge}}}}},
        {"a Windows share", "test_printer", {{"config", {{"type", "winUsb"}, {"shareName", huge}}}}},
        {"a printer type", "test_printer", {{"config", {{"type", huge}}}}},
        {"a label size", "print_labels",
         {{"config", tcp}, {"data", {{"labels", labels["labels"]}, {"labelSize", huge}}}}}};
    // One app serves all the cases, one call after another.
    auto app = quor::test::make_test_app();
    for (const auto& c : cases) {
        // Adds the case's name to a failure, as the arguments are far too long to print.
        SCOPED_TRACE(c.name);
        const std::string answer = quor::test::run_in_process(*app, c.command, c.args).dump();
        // The failure message is itself limited to 400 bytes, or an uncut answer would put ten
        // megabytes into the log.
        EXPECT_LT(answer.size(), 1024u) << answer.substr(0, 400);
        // A short answer alone would prove little, since it might not quote the argument at all.
        // Finding the repeated letter followed by the ellipsis shows that the text was quoted and
        // then cut.
        EXPECT_NE(answer.find("hhh…"), std::string::npos) << answer.substr(0, 400);
    }
}
