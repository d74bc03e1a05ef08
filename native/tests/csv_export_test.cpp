// gen_price_csv and gen_inventory_csv end to end: quor-invoke against a
// loopback report server, with the wire request and the saved file checked
// byte for byte.

#include "export/csv_download.hpp"
#include "export/save_names.hpp"
#include "support/export_files.hpp"
#include "support/export_test_server.hpp"
#include "support/loopback_http_server.hpp"
#include "support/run_invoke.hpp"
#include "support/test_app.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using namespace quor::test;
namespace fs = std::filesystem;

namespace {

// Lists hidden files too, so a temporary file left behind by an export shows up in the comparison.
std::vector<std::string> dir_entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // The order in which a directory is read is unspecified; sorting lets the list be compared
    // with a fixed one.
    std::sort(names.begin(), names.end());
    return names;
}

// The keys stand in another order than in the body expected below, and appliedTaxes is a key that
// body does not have.
const char* kPriceParams =
    R"({"prices":[{"wholesalerProfitMargin":20,"profitMargin":30.10,"baseCost":"1.234,50","updatedBy":"u-1","id":"pr-1","businessId":"b-1","appliedTaxes":[{"id":"iva"}]}]})";
// What must go out for the record above: the keys in a fixed order, appliedTaxes gone, and margins
// written as floating-point numbers, so 20 becomes 20.0 and 30.10 becomes 30.1. The base cost is
// text and keeps its "1.234,50".
const char* kPriceBody =
    R"({"prices":[{"id":"pr-1","businessId":"b-1","updatedBy":"u-1","baseCost":"1.234,50","profitMargin":30.1,"wholesalerProfitMargin":20.0}]})";

// A fresh directory for one export, with its settings, its event log and an output folder, removed
// at the end even when a fatal assertion leaves the test early.
struct CsvRun {
    // Has to stay the first member: the paths below are built from it, and members are initialised
    // in the order they are declared.
    fs::path dir = make_temp_dir();
    fs::path store = dir / "settings.json";
    fs::path events = dir / "events.jsonl";
    // Kept apart from the settings and the event log, so that whatever is found in it was put
    // there by the export or by the test itself.
    fs::path out_dir = dir / "out";

    CsvRun(const std::string& settings = R"({"token":"tok-123","businessId":"stored-biz"})") {
        write_file(store, settings);
        fs::create_directory(out_dir);
    }
    ~CsvRun() { fs::remove_all(dir); }

    // Without `save_to` no --save-to is passed, and the command then behaves as if the save dialog
    // had been cancelled.
    InvokeResult run(const std::string& command, const std::string& args,
                     const std::optional<fs::path>& save_to) const {
        std::vector<std::string> options{"--store", store.string(), "--events", events.string()};
        if (save_to) {
            options.push_back("--save-to");
            options.push_back(save_to->string());
        }
        return run_invoke(command, args, options);
    }
    // The payloads in order, each followed by a blank: a good export gives "start done " and a
    // failed one "start error ".
    std::string events_seen() const { return event_payloads(events); }
};

// The params are pasted in as JSON text, so a test can pass values as they would be typed. The url
// is put between quotes unescaped and must hold no quote or backslash. The business id is escaped,
// which lets a test send one with a line break in it.
std::string csv_args(const std::string& params, const std::string& url,
                     const std::string& business = "biz-7") {
    return R"({"params":)" + params + R"(,"url":")" + url + R"(","businessId":)" +
           nlohmann::json(business).dump() + R"(,"method":"GET"})";
}

// The path goes through json so that its characters are escaped as in the real answer; the result
// is compared with the whole last line.
std::string envelope_with_path(const fs::path& path) {
    return R"({"error":null,"result":{"data":)" + nlohmann::json(path.string()).dump() + "}}";
}
// `answer`: the status and body of an answer that came, as the envelope writes them.
std::string envelope_with_error(const std::string& message, const std::string& kind,
                                const std::string& answer = "") {
    // `answer` brings its own leading comma, as in `,"status":200`, since it is spliced in
    // straight after the kind. Left empty, the error has a message and a kind only.
    return R"({"error":{"message":)" + nlohmann::json(message).dump() + R"(,"kind":")" + kind +
           '"' + answer + R"(},"result":null})";
}

}  // namespace

TEST(CsvExport, PostsTheRecordAndSavesTheAnswerByteForByte) {
    // Mixes CRLF with a bare LF, and holds letters beyond ASCII and quotes, so any change of line
    // ends, encoding or quoting on the way to the disk would show.
    std::string report = "sku;precio\r\nA-1;1.234,50\r\nÑandú;\"x\"\n";
    ExportTestServer server({.body = report});
    CsvRun run;
    fs::path target = run.out_dir / "precios";  // no extension is added
    // Writing over the old file without cutting it would leave its tail after the shorter report.
    write_file(target, "an older report that is longer than the new one, to be replaced whole");
    std::string url = server.url("/zelv-core/api/v1/pricing/csv");

    auto result = run.run("gen_price_csv", csv_args(kPriceParams, url), target);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.last_line(), envelope_with_path(target));
    EXPECT_EQ(read_file(target), report);
    // The target is the only entry, so no temporary file has stayed beside it.
    EXPECT_EQ(dir_entries(run.out_dir), std::vector<std::string>{"precios"});
    EXPECT_EQ(run.events_seen(), "start done ");

    // The count is fatal because the next check reads the first request.
    ASSERT_EQ(server.requests().size(), 1u);
    std::string body = kPriceBody;
    // The whole request is fixed, headers and their order included. The businessid is the
    // argument's biz-7 and not the stored "stored-biz", and the method is POST although the
    // arguments say GET. Content-Length counts bytes.
    EXPECT_EQ(server.requests()[0],
              "POST /zelv-core/api/v1/pricing/csv HTTP/1.1\r\n"
              "Host: 127.0.0.1:" +
                  std::to_string(server.port()) +
                  "\r\n"
                  "Accept: */*\r\n"
                  "Content-Type: application/json\r\n"
                  "Authorization: Bearer tok-123\r\n"
                  "businessid: biz-7\r\n"
                  "Content-Length: " +
                  std::to_string(body.size()) +
                  "\r\n"
                  "\r\n" +
                  body);
}

TEST(CsvExport, InventoryRequestBodyHasTheDeclaredKeysOnly) {
    ExportTestServer server({.body = ""});
    CsvRun run;
    fs::path target = run.out_dir / "inventario.csv";
    // Carries two keys the body must leave out, lastBulkId in the row and name in the supplier. It
    // has no businessId at its top level, which the body writes as null instead of dropping.
    std::string params =
        R"({"warehouseId":"Depósito 1","inventories":[{"lastBulkId":"lb","availableStock":3,"brandId":"br","businessId":"b","categoryId":"c","categoryParentId":"cp","categoryRootId":"cr","combinationString":"NONE","id":"i","minStockValue":1,"productId":"p","reservedStock":2,"sku":"S","stock":5,"suppliers":[{"availableStock":3,"businessId":"b","id":"s","inventoryId":"i","priority":1,"reservedStock":2,"stock":5,"supplierId":"sup","name":"ACME"}],"warehouseId":"w"}]})";
    std::string body =
        R"({"businessId":null,"warehouseId":"Depósito 1","inventories":[{"id":"i","businessId":"b","combinationString":"NONE","sku":"S","categoryRootId":"cr","categoryParentId":"cp","categoryId":"c","brandId":"br","productId":"p","warehouseId":"w","suppliers":[{"id":"s","businessId":"b","inventoryId":"i","supplierId":"sup","priority":1,"stock":5,"reservedStock":2,"availableStock":3}],"stock":5,"minStockValue":1,"reservedStock":2,"availableStock":3}]})";

    auto result =
        run.run("gen_inventory_csv", csv_args(params, server.url("/inv/csv"), ""), target);
    EXPECT_EQ(result.last_line(), envelope_with_path(target));
    EXPECT_EQ(read_file(target), "");  // an empty report is an empty file
    ASSERT_EQ(server.requests().size(), 1u);
    std::string wire = server.requests()[0];
    EXPECT_NE(wire.find("\r\nbusinessid:\r\n"), std::string::npos);  // empty, but sent
    // The body is the tail of the request. Should the request be shorter than the expected body,
    // the subtraction wraps round and substr throws, so that fails the test as well.
    EXPECT_EQ(wire.substr(wire.size() - body.size()), body);
}

// Every way of failing ends alike: exit status 0 with an error envelope, no file in the output
// folder, and the events "start error ".
TEST(CsvExport, FailuresLeaveNoFileAndSayWhy) {
    struct Case {
        std::string name;
        ScriptedReply reply;
        // The rows fill these fields by position, so a new field belongs at the end or every row
        // has to change.
        bool refuse_connection = false;
        bool target_in_a_file = false;  // its "directory" is a regular file
        // Compared in full, except for a refused connection, where it is only how the message must
        // begin.
        std::string message;
        std::string kind;
        std::string answer = "";
    };
    // Sent twice and cut after the first 1000 bytes: 2000 are announced and 1000 arrive, hence the
    // "1000 bytes remaining" in the expected message. The status 200 stays in the envelope, as the
    // answer had begun.
    std::string partial(1000, 'x');
    const std::vector<Case> cases = {
        {"unauthorized",
         {.status = 401,
          .reason = "Unauthorized",
          .content_type = "application/json",
          .body = R"({"message":"Token de autorización no válido"})"},
         false,
         false,
         "HTTP 401 — Token de autorización no válido",
         "http_status",
         R"(,"status":401,"body":{"message":"Token de autorización no válido"})"},
        {"server error",
         {.status = 500,
          .reason = "Internal Server Error",
          .content_type = "application/json",
          .body = R"({"message":"fallo interno","code":"E1"})"},
         false,
         false,
         "HTTP 500 — fallo interno",
         "http_status",
         R"(,"status":500,"body":{"code":"E1","message":"fallo interno"})"},
        {"cut halfway",
         {.body = partial, .repeat = 2, .cut_after = 1000},
         false,
         false,
         "Error al leer el stream de datos: transfer closed with 1000 bytes remaining to read",
         "other",
         R"(,"status":200)"},
        {"unwritable target",
         {.body = "a;b\n"},
         false,
         true,
         "Error al crear el archivo CSV: Not a directory",
         "file_not_written"},
        {"connection refused", {}, true, false, "HTTP request failed: ", "unreached"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExportTestServer server(c.reply);
        CsvRun run;
        std::string url =
            c.refuse_connection
                ? "http://127.0.0.1:" + std::to_string(unused_loopback_port()) + "/csv"
                : server.url("/csv");
        fs::path parent = run.out_dir;
        // Opening a file below a regular file fails with "Not a directory" for any user, whereas a
        // folder without write permission would not stop root.
        if (c.target_in_a_file) {
            parent = run.out_dir / "a-file";
            write_file(parent, "");
        }
        fs::path target = parent / "reporte.csv";

        auto result = run.run("gen_price_csv", csv_args(kPriceParams, url), target);
        EXPECT_EQ(result.exit_status, 0);
        // The rest of the message comes from the HTTP library and names a port that changes from
        // run to run, so only the beginning and the kind are compared.
        if (c.refuse_connection) {
            auto envelope = nlohmann::json::parse(result.last_line());
            EXPECT_TRUE(envelope["result"].is_null());
            EXPECT_TRUE(envelope["error"]["message"].get<std::string>().starts_with(c.message))
                << result.last_line();
            EXPECT_EQ(envelope["error"]["kind"], c.kind) << result.last_line();
        } else {
            EXPECT_EQ(result.last_line(), envelope_with_error(c.message, c.kind, c.answer));
        }
        // Holds for the target below a regular file too: std::filesystem reports such a path as
        // not found and does not throw.
        EXPECT_FALSE(fs::exists(target));
        EXPECT_EQ(dir_entries(run.out_dir), c.target_in_a_file ? std::vector<std::string>{"a-file"}
                                                               : std::vector<std::string>{});
        EXPECT_EQ(run.events_seen(), "start error ");
    }
}

// In each row the export stops before a connection is made: the server sees no request, and the
// file already at the target keeps its content. A business id with a line break, if let through,
// would add a header line of its own to the request.
TEST(CsvExport, NothingIsSentWithoutAChoiceALoginOrASafeHeader) {
    struct Case {
        std::string name;
        std::string settings;
        bool choose = true;
        std::string business = "biz";
        std::string message;
        std::string kind;
    };
    const std::vector<Case> cases = {
        {"cancelled dialog", R"({"token":"t"})", false, "biz", "No se seleccionó un directorio",
         "cancelled"},
        {"no token", R"({"businessId":"b"})", true, "biz", "Token not found: Token not found",
         "refused_by_program"},
        {"token not text", R"({"token":5})", true, "biz", "Token not found: Token not found",
         "refused_by_program"},
        {"line break in the business id", R"({"token":"t"})", true, "biz\r\nX-Evil: 1",
         "HTTP request failed: invalid header: businessid", "refused_by_program"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExportTestServer server({.body = "a\n"});
        CsvRun run(c.settings);
        fs::path target = run.out_dir / "r.csv";
        // A file that is there beforehand shows that a refused export neither empties nor removes
        // what it would have replaced.
        write_file(target, "kept");
        std::optional<fs::path> save_to;
        if (c.choose) save_to = target;
        auto result = run.run("gen_price_csv",
                              csv_args(kPriceParams, server.url("/csv"), c.business), save_to);
        EXPECT_EQ(result.last_line(), envelope_with_error(c.message, c.kind));
        EXPECT_EQ(read_file(target), "kept");
        EXPECT_TRUE(server.requests().empty());
        // These refusals come after the export has begun, so "start" is seen, unlike with bad
        // arguments.
        EXPECT_EQ(run.events_seen(), "start error ");
    }

    // Without the settings store open at all.
    ExportTestServer server({.body = "a\n"});
    // No CsvRun here, as that would bring a settings file; the directory therefore has to be
    // removed by hand below.
    auto dir = make_temp_dir();
    auto result = run_invoke("gen_price_csv", csv_args(kPriceParams, server.url("/csv")),
                             {"--save-to", dir + "/r.csv"});
    EXPECT_EQ(result.last_line(),
              envelope_with_error("Store not found: Store not found", "refused_by_program"));
    fs::remove_all(dir);
}

// The command's arguments are checked key by key, and the message names the first one that does
// not fit. A key in another spelling, such as business_id, counts as missing, which is told apart
// from a key that is present but null.
TEST(CsvExport, BadArgumentsAreRejectedBeforeAnyDialogOrRequest) {
    // Takes the stock as JSON text, so a row can hold a number that does not fit: 2147483648 is
    // one more than the largest i32, and 3.5 is no integer.
    auto stock_row = [](const std::string& stock) {
        return R"({"warehouseId":"w","inventories":[{"id":"i","businessId":"b","combinationString":"NONE","sku":"S","categoryRootId":"r","categoryParentId":"p","categoryId":"c","brandId":"br","productId":"pr","warehouseId":"w","suppliers":[],"stock":)" +
               stock + R"(,"minStockValue":0,"reservedStock":0,"availableStock":0}]})";
    };
    struct Case {
        std::string command;
        std::string args;
        std::string rejection;
    };
    const std::vector<Case> cases = {
        {"gen_inventory_csv", csv_args(stock_row("2147483648"), "http://127.0.0.1:1/csv"),
         "invalid args `params` for command `gen_inventory_csv`: invalid value: integer "
         "`2147483648`, expected i32"},
        {"gen_inventory_csv", csv_args(stock_row("3.5"), "http://127.0.0.1:1/csv"),
         "invalid args `params` for command `gen_inventory_csv`: invalid type: floating point "
         "`3.5`, expected i32"},
        {"gen_price_csv", R"({"params":{"prices":[{"id":"x"}]},"url":"u","businessId":"b"})",
         "invalid args `params` for command `gen_price_csv`: missing field `businessId`"},
        {"gen_price_csv", R"({"businessId":"b"})",
         "invalid args `params` for command `gen_price_csv`: command gen_price_csv missing "
         "required key params"},
        {"gen_price_csv", R"({"params":{"prices":[]},"url":"u","business_id":"b"})",
         "invalid args `businessId` for command `gen_price_csv`: command gen_price_csv missing "
         "required key businessId"},
        {"gen_inventory_csv",
         R"({"params":{"warehouseId":"w","inventories":[]},"url":"u","businessId":null})",
         "invalid args `businessId` for command `gen_inventory_csv`: invalid type: null, expected "
         "a string"},
        {"gen_price_csv", R"({"params":{"prices":[]},"url":7,"businessId":"b"})",
         "invalid args `url` for command `gen_price_csv`: invalid type: integer `7`, expected a "
         "string"},
        {"generate_pdf", R"({"htmlContent":null})",
         "invalid args `htmlContent` for command `generate_pdf`: invalid type: null, expected a "
         "string"},
        {"generate_pdf", R"({"html_content":"<p>x</p>"})",
         "invalid args `htmlContent` for command `generate_pdf`: command generate_pdf missing "
         "required key htmlContent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        CsvRun run;
        // A place to save is given, so the empty folder afterwards can't be put down to a
        // cancelled dialog.
        auto result = run.run(c.command, c.args, run.out_dir / "x");
        // Rejected arguments end with status 2 and a plain line of text, while an export that
        // fails later ends with 0 and a JSON envelope.
        EXPECT_EQ(result.exit_status, 2);
        EXPECT_EQ(result.last_line(), c.rejection);
        EXPECT_FALSE(fs::exists(run.events));  // not even "start"
        EXPECT_TRUE(dir_entries(run.out_dir).empty());
    }
}

// Calls the download in this process with a dialog that notes what it was asked and then cancels.
// No settings store is registered, yet the answer is "cancelled" and not a missing login, so the
// dialog has to come before the login is looked up.
TEST(CsvExport, AsksForTheFileWithTheReportsOwnDialog) {
    class Cancel final : public quor::DialogService {
      public:
        std::optional<fs::path> save_file(const quor::SaveDialogRequest& request) override {
            asked = request;
            return std::nullopt;
        }
        // A copy, because the request is only lent to save_file for the length of the call.
        quor::SaveDialogRequest asked;
    };
    class Quiet final : public quor::EventSink {
      public:
        void emit(const std::string&, const std::string&) override {}
    };
    auto dialogs = std::make_shared<Cancel>();
    auto dir = make_temp_dir();
    quor::App app(std::make_shared<quor::StoreRegistry>(dir),
                  std::make_shared<const quor::HttpClient>(quor::ProxySettings{}),
                  std::make_shared<Quiet>(), dialogs);
    auto answer = quor::download_csv(app, "{}", "http://127.0.0.1:1/csv", "b", "inventario");
    EXPECT_EQ(answer.to_json_text(),
              envelope_with_error("No se seleccionó un directorio", "cancelled"));
    EXPECT_EQ(dialogs->asked.title, "Guardar CSV");
    EXPECT_EQ(dialogs->asked.filter_name, "Archivos CSV");
    EXPECT_EQ(dialogs->asked.extensions, std::vector<std::string>{"csv"});
    // The dialog proposes the report's dated name, so accepting it as it opens saves a .csv.
    EXPECT_EQ(dialogs->asked.default_name, quor::dated_file_name("inventario", quor::local_today(), "csv"));
    fs::remove_all(dir);
}

TEST(CsvExport, AFullDiskMidReportLeavesNoFile) {
    // A file size limit stands in for a full disk: writes past it fail with EFBIG.
    class Quiet final : public quor::EventSink {
      public:
        void emit(const std::string&, const std::string& payload) override { seen += payload; }
        std::string seen;
    };
    // 64 KiB sent 16 times is 1 MiB, far over the 100 KiB limit set below, so writing fails
    // partway through the report and not at its start.
    ExportTestServer server({.body = std::string(64 * 1024, 'r'), .repeat = 16});
    CsvRun run;
    fs::path target = run.out_dir / "grande.csv";
    auto stores = std::make_shared<quor::StoreRegistry>(run.dir);
    // Registers the run's settings file under the name the export looks up; without it there would
    // be no token and nothing would be downloaded.
    stores->adopt("settings.json", run.store);
    auto events = std::make_shared<Quiet>();
    quor::App app(stores, std::make_shared<const quor::HttpClient>(quor::ProxySettings{}), events,
                  std::make_shared<SaveDialogsTo>(target));

    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write return EFBIG, which is the error under test.
    auto saved_handler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard one stays as it was, so the process may raise the
    // soft limit again without special rights.
    small.rlim_cur = 100 * 1024;
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The limit holds for every file this process writes, so nothing but the download runs under
    // it, and both settings are put back before the first assertion can leave the test or write a
    // report.
    auto answer = quor::download_csv(app, "{}", server.url("/csv"), "b", "precios");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, saved_handler);

    EXPECT_EQ(answer.to_json_text(),
              envelope_with_error("Error al escribir en el archivo CSV: File too large",
                                  "file_not_written"));
    // The payloads are JSON strings run together as they come, hence the quotes and no blank
    // between them.
    EXPECT_EQ(events->seen, "\"start\"\"error\"");
    EXPECT_TRUE(dir_entries(run.out_dir).empty());
}

// The parameter is the number of the signal that ends the program.
class CsvEndedBySignal : public ::testing::TestWithParam<int> {};

TEST_P(CsvEndedBySignal, AStalledDownloadLeavesNoFile) {
    const int signal_number = GetParam();
    // Headers and one chunk, then silence: a report the server never finishes.
    LoopbackHttpServer server;
    server.respond_with(report_gone_silent());
    CsvRun run;
    fs::path target = run.out_dir / "precios.csv";
    // Starts the program without waiting for it, since it can't finish by itself while the server
    // stays silent.
    int pid = spawn_invoke("gen_price_csv", csv_args(kPriceParams, server.url("/csv")),
                           {"--store", run.store.string(), "--save-to", target.string()});

    // The hidden temporary file appears beside the target, readable by its owner only.
    std::optional<fs::path> pending;
    // Looks up to 200 times with 20 ms between, about four seconds, and stops at the first file it
    // sees. Sending the signal sooner could end the program before there was any file to clean up.
    for (int i = 0; i < 200 && !pending; ++i) {
        for (const auto& entry : fs::directory_iterator(run.out_dir)) pending = entry.path();
        if (!pending) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(pending);
    // The temporary name is a dot, the target's name, another dot and an ending that is not fixed
    // here. It lies in the target's own folder.
    EXPECT_TRUE(pending->filename().string().starts_with(".precios.csv."));
    EXPECT_EQ(fs::status(*pending).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    ::kill(pid, signal_number);
    // The shell's convention for a program ended by a signal: SIGTERM is 15 and gives 143, SIGHUP
    // 129, SIGINT 130.
    EXPECT_EQ(wait_invoke(pid), 128 + signal_number);
    // The system leaves a dead program's files where they are, so an empty folder means the
    // program removed its temporary file before it ended.
    EXPECT_TRUE(dir_entries(run.out_dir).empty());
}

// SIGHUP: the terminal or the session the program ran in went away.
INSTANTIATE_TEST_SUITE_P(TerminationSignals, CsvEndedBySignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Whatever is neither SIGTERM nor SIGHUP is named "Sigint", so a
                             // further signal in the list needs a name here: GoogleTest refuses
                             // two parameters with the same name.
                             return std::string(info.param == SIGTERM ? "Sigterm" : info.param == SIGHUP ? "Sighup" : "Sigint");
                         });
