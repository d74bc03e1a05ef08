// Print jobs over real transports: a loopback socket for a network printer, a
// pty for a serial one, and stand-in lp and powershell programs for the two
// spoolers. End-to-end cases go through quor-invoke, the program's own
// dispatcher.

#include "printer/label_layout.hpp"
#include "printer/test_page.hpp"
#include "printer/ticket_layout.hpp"
#include "printer/print_job.hpp"
#include "printer/windows_spooler.hpp"
#include "support/printer_fixtures.hpp"
#include "support/run_invoke.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <regex>

using namespace quor::printer;
using quor::test::LoopbackPrinter;
using quor::test::run_invoke;
using quor::test::StandIn;
using quor::test::to_hex;
using Clock = std::chrono::steady_clock;

namespace {

// The doubled braces are fmt's escape for literal ones. The host goes in without JSON escaping, so
// it must hold no quote or backslash.
std::string tcp_config(int port, const std::string& host = "127.0.0.1") {
    return fmt::format(R"({{"type":"tcp","host":"{}","port":{}}})", host, port);
}

// Holds the same ticket as a TicketData with only businessName and sellerName set; the first test
// compares the two streams, so a value added here must be set there as well.
const char* kMinimalTicket =
    R"({"businessName":"Kiosco","sellerName":"Ana","products":[],"looseProducts":[],"subtotal":0,"total":0,"paymentMethods":[]})";

// Results are compared as whole strings, so key order and the lack of spaces matter. For 142 bytes
// the line is {"error":null,"result":{"data":{"success":true,"bytes_sent":142}}}.
std::string envelope_ok(std::size_t bytes) {
    return fmt::format(R"({{"error":null,"result":{{"data":{{"success":true,"bytes_sent":{}}}}}}})",
                       bytes);
}

// dump() quotes and escapes the message, so a newline inside it becomes a backslash and an n, and
// the envelope stays on the one line that last_line() returns.
std::string envelope_error(const std::string& message) {
    return R"({"error":{"message":)" + nlohmann::json(message).dump() +
           R"(,"kind":"other"},"result":null})";
}

// A port on which nothing listens any more.
int closed_port() {
    // The listener call fills in the port. Closing the socket straight away leaves a valid number
    // on which the kernel refuses connections.
    int port = 0;
    ::close(quor::test::loopback_listener(1, port));
    return port;
}

// Lets text captured in a file go through the same to_hex comparison as the built streams, so a
// mismatch prints readable hex.
Bytes as_bytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

}  // namespace

// The expected bytes come from calling the layout functions directly. The test therefore shows
// that decoding the JSON and sending over the socket change nothing, not that the layouts
// themselves are right. Each block has its own printer, so bytes of one job cannot mix with those
// of another.
TEST(TcpPrinter, ReceivesExactlyTheStreamsOfTheThreeCommands) {
    {
        LoopbackPrinter printer;
        auto result = run_invoke("test_printer", R"({"config":)" + tcp_config(printer.port()) + "}");
        // 142 is the fixed length of the test page, and the serial, CUPS and Windows tests expect
        // the same number; a change to the page's length has to be carried to each of them.
        EXPECT_EQ(result.last_line(), envelope_ok(142));
        EXPECT_EQ(to_hex(printer.received()), to_hex(build_test_page()));
    }
    {
        LoopbackPrinter printer;
        auto result = run_invoke("print_ticket", R"({"config":)" + tcp_config(printer.port()) +
                                                     R"(,"data":)" + kMinimalTicket + "}");
        EXPECT_EQ(result.last_line(), envelope_ok(682));
        // Members not set here keep their defaults, which must lay out like the zeros and empty
        // lists of kMinimalTicket.
        TicketData ticket;
        ticket.businessName = "Kiosco";
        ticket.sellerName = "Ana";
        EXPECT_EQ(to_hex(printer.received()), to_hex(build_ticket(ticket)));
    }
    {
        LoopbackPrinter printer;
        auto result = run_invoke(
            "print_labels", R"({"config":)" + tcp_config(printer.port()) +
                                R"(,"data":{"labels":[{"productName":"Yerba 1","barcode":"7790001","price":1500}],"copiesPerLabel":2,"labelSize":"small"}})");
        LabelData label;
        label.productName = "Yerba 1";
        label.barcode = "7790001";
        label.price = 1500;
        // Two copies and the small size repeat what the JSON above asks for. The expected count is
        // taken from this stream, so a layout change needs no new number here.
        Bytes expected = build_labels({{label}, 2, LabelSize::Small});
        EXPECT_EQ(result.last_line(), envelope_ok(expected.size()));
        EXPECT_EQ(to_hex(printer.received()), to_hex(expected));
    }
    {
        // A job without labels is not an empty stream: the two bytes 1B 40 (ESC @, the ESC/POS
        // reset) still go out. The missing labelSize is accepted too.
        LoopbackPrinter printer;
        auto result = run_invoke("print_labels", R"({"config":)" + tcp_config(printer.port()) +
                                                     R"(,"data":{"labels":[],"copiesPerLabel":1}})");
        EXPECT_EQ(result.last_line(), envelope_ok(2));
        EXPECT_EQ(to_hex(printer.received()), "1B 40");
    }
}

TEST(TcpPrinter, AddressesAreLiteralAndUnreachablePrintersFailWithTheConnectionText) {
    int port = closed_port();
    for (const char* command : {"test_printer", "print_ticket", "print_labels"}) {
        // test_printer also gets the ticket as data, which it does not need; the extra member must
        // not turn the connection error into a decoding error.
        std::string args = R"({"config":)" + tcp_config(port) + R"(,"data":)" +
                           (std::string(command) == "print_labels"
                                ? R"({"labels":[],"copiesPerLabel":1})"
                                : kMinimalTicket) +
                           "}";
        EXPECT_EQ(run_invoke(command, args).last_line(),
                  envelope_error(fmt::format(
                      "Connection failed: TCP connect to 127.0.0.1:{}: Connection refused", port)))
            << command;
    }
    // Calls the transport without the dispatcher. An unexpected success comes back as "sent", so
    // it shows up as a plain text mismatch.
    auto failure = [](const std::string& host, int port) {
        auto sent = send_to_printer(TcpConfig{host, static_cast<std::uint16_t>(port)}, {1});
        return sent ? std::string("sent") : sent.error().display();
    };
    // Host names are not looked up: the name fails as address syntax before any connection is
    // tried.
    EXPECT_EQ(failure("printer.local", 9100),
              "Connection failed: Invalid address printer.local:9100: invalid socket address syntax");
    // The host is not trimmed, so the message has two spaces in a row: its own and the one that
    // came with the host.
    EXPECT_EQ(failure(" 127.0.0.1", 9100),
              "Connection failed: Invalid address  127.0.0.1:9100: invalid socket address syntax");
    // Joined with the port, a bare IPv6 address reads ::1:9100, where the port cannot be told from
    // the address; it needs square brackets.
    EXPECT_EQ(failure("::1", 9100),
              "Connection failed: Invalid address ::1:9100: invalid socket address syntax");
    // With brackets the address parses and the attempt reaches connect. Only the start of the text
    // is checked, because the system's reason differs on a machine without IPv6.
    EXPECT_TRUE(failure("[::1]", port).starts_with(
        fmt::format("Connection failed: TCP connect to [::1]:{}: ", port)));
}

TEST(TcpPrinter, APrinterThatDoesNotAnswerFailsAfterTheConnectTimeout) {
    // A listener whose accept queue is full drops further connection attempts.
    int port = 0;
    int listener = quor::test::loopback_listener(0, port);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    std::vector<int> fillers;
    // Nothing in this test calls accept, so these connections use up the queue before the program
    // makes its own attempt.
    for (int i = 0; i < 3; ++i) {
        // Non-blocking, so that connect returns at once even for the filler whose handshake is
        // never answered. Its result is ignored for the same reason.
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        fillers.push_back(fd);
    }
    auto started = Clock::now();
    auto result = run_invoke("test_printer", R"({"config":)" + tcp_config(port) + "}");
    auto took = Clock::now() - started;
    EXPECT_EQ(result.last_line(),
              envelope_error(fmt::format(
                  "Connection failed: TCP connect to 127.0.0.1:{}: Connection timed out", port)));
    // At least 4.9 s shows that the program really waited instead of being refused. Under 9 s
    // rules out a second full wait, since two would take 9.8 s.
    EXPECT_GE(took, std::chrono::milliseconds(4900));
    EXPECT_LT(took, std::chrono::seconds(9));
    for (int fd : fillers) ::close(fd);
    ::close(listener);
}

TEST(TcpPrinter, AStalledPrinterFailsTheWriteAfterTheWriteTimeout) {
    LoopbackPrinter printer(LoopbackPrinter::Mode::Stall);
    // 40 MB of labels: far more than the socket buffers take.
    std::string variant(100000, 'v');  // one argument may be 128 KiB at most
    // The copies do the multiplying: 100,000 characters times 400 is 40,000,000 bytes to send,
    // while the argument stays a little over 100,000 bytes, below the limit of 131,072.
    std::string data = R"({"labels":[{"productName":"a","barcode":"1","variant":")" + variant +
                       R"("}],"copiesPerLabel":400,"labelSize":"small"})";
    auto started = Clock::now();
    auto result = run_invoke("print_labels", R"({"config":)" + tcp_config(printer.port()) +
                                                 R"(,"data":)" + data + "}");
    auto took = Clock::now() - started;
    // The connection itself succeeded, so the failure is reported as a write failure and names no
    // address.
    EXPECT_EQ(result.last_line(), envelope_error("Write failed: timed out"));
    EXPECT_GE(took, std::chrono::milliseconds(4900));
    // Far below the time the whole stream would need; generous, since laying
    // out 40 MB of labels is slow on a loaded machine.
    EXPECT_LT(took, std::chrono::seconds(30));
}

TEST(TcpPrinter, APrinterThatHangsUpEarlyIsAWriteFailureNotACrash) {
    int port = 0;
    int listener = quor::test::loopback_listener(1, port);
    // accept blocks until the program connects, and run_invoke blocks until the program ends, so
    // the two need separate threads.
    std::thread closer([&] {
        int client = ::accept(listener, nullptr, nullptr);
        ::close(client);  // with unread data pending this resets the connection
    });
    // 200 copies of 100,000 characters make 20 MB, so the program is still writing when the
    // connection goes away. A small job could fit in the socket buffers and count as sent.
    std::string data = R"({"labels":[{"productName":"a","barcode":"1","variant":")" +
                       std::string(100000, 'v') + R"("}],"copiesPerLabel":200,"labelSize":"small"})";
    auto result = run_invoke("print_labels", R"({"config":)" + tcp_config(port) +
                                                 R"(,"data":)" + data + "}");
    // Join first: the thread still uses the listener until its accept has returned.
    closer.join();
    ::close(listener);
    // A write to a closed connection raises SIGPIPE, which by default ends the process. Status 0
    // shows that the failure came back as an ordinary result.
    EXPECT_EQ(result.exit_status, 0);
    // The reason is left open, since timing decides whether the system reports a reset or a broken
    // pipe.
    EXPECT_TRUE(result.last_line().starts_with(R"({"error":{"message":"Write failed: )"))
        << result.last_line();
}

TEST(SerialPrinter, APtyReceivesTheStreamUnchanged) {
    int master = -1, slave = -1;
    char name[256];
    // openpty writes the slave's path into name, which the transport then opens like any serial
    // device. The slave descriptor stays open here so that the line is not hung up before the
    // master has been read.
    ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    Bytes stream = build_test_page();  // holds LF, which a cooked line would turn into CR LF
    // The whole stream is sent before anything reads the master, which works because 142 bytes fit
    // in the pty's buffer.
    auto sent = send_to_printer(UsbConfig{name, 9600}, stream);
    ASSERT_TRUE(sent) << sent.error().display();
    EXPECT_EQ(sent->bytes_sent, 142u);
    Bytes got;
    char buffer[4096];
    pollfd p{master, POLLIN, 0};
    // One read may return only part of the stream, so reading goes on until the size is reached.
    // If bytes are missing, poll gives up after two seconds and the comparison fails instead of
    // the test hanging.
    while (got.size() < stream.size() && ::poll(&p, 1, 2000) > 0) {
        ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0) break;
        got.insert(got.end(), buffer, buffer + n);
    }
    EXPECT_EQ(to_hex(got), to_hex(stream));
    ::close(slave);
    ::close(master);

    auto result = run_invoke("test_printer",
                             R"({"config":{"type":"usb","path":"/nonexistent/tty","baudRate":9600}})");
    EXPECT_EQ(result.last_line(),
              envelope_error("Serialport error: Open /nonexistent/tty @ 9600: No such file or "
                             "directory"));
    // The same device gives a different error for rate 0 than for 9600 below, so the rate is
    // rejected before the missing terminal support is noticed.
    auto zero = send_to_printer(UsbConfig{"/dev/null", 0}, stream);
    EXPECT_EQ(zero.error().display(), "Serialport error: Open /dev/null @ 0: Invalid baud rate");
    auto not_a_tty = send_to_printer(UsbConfig{"/dev/null", 9600}, stream);
    EXPECT_EQ(not_a_tty.error().display(),
              "Serialport error: Open /dev/null @ 9600: Inappropriate ioctl for device");
}

TEST(CupsPrinter, LpGetsTheQueueAsOneArgumentAndTheStreamOnItsInput) {
    StandIn lp("lp", "cat > \"$DIR/stdin\"\nexit 0");
    auto result = run_invoke("test_printer",
                             R"({"config":{"type":"cups","printerName":"Caja 1; rm -rf ~"}})", {},
                             {{"QUOR_LP_PATH", lp.path()}});
    EXPECT_EQ(result.last_line(), envelope_ok(142));
    // The space, semicolon and tilde would be split or expanded by a shell. The name arriving as
    // one argument shows that none is involved. "raw" asks CUPS to pass the bytes on unfiltered.
    EXPECT_EQ(lp.args(), (std::vector<std::string>{"-d", "Caja 1; rm -rf ~", "-o", "raw"}));
    EXPECT_EQ(to_hex(as_bytes(lp.file("stdin"))), to_hex(build_test_page()));

    // An empty stream runs no program at all.
    StandIn unused("lp", "exit 0");
    PrinterPrograms programs;
    programs.lp = unused.path();
    EXPECT_TRUE(send_to_printer(CupsConfig{"Caja"}, {}, programs));
    EXPECT_EQ(unused.file("args"), "");
}

TEST(CupsPrinter, RefusalsAndEarlyHangUpsAreConnectionFailures) {
    // Reading all the input first lets the program finish writing, so the failure comes from exit
    // status 1 and not from a broken pipe.
    StandIn refusing("lp", "cat > /dev/null\nprintf 'lp: The printer or class does not exist.\\n' >&2\nexit 1");
    // The queue's name is given as printer_name here and as printerName elsewhere; both spellings
    // must decode.
    auto refused = run_invoke("test_printer", R"({"config":{"type":"cups","printer_name":"nada"}})",
                              {}, {{"QUOR_LP_PATH", refusing.path()}});
    // What lp wrote on its error output is passed on whole, including the final newline.
    EXPECT_EQ(refused.last_line(),
              envelope_error("Connection failed: CUPS print failed for nada: lp: The printer or "
                             "class does not exist.\n"));

    // lp that closes its input at once: the rest of a large job cannot be written.
    StandIn closing("lp", "exec 0<&-\nsleep 2\nexit 0");
    std::string data = R"({"labels":[{"productName":"a","barcode":"1","variant":")" +
                       std::string(100000, 'v') + R"("}],"copiesPerLabel":20})";
    auto closed = run_invoke("print_labels",
                             R"({"config":{"type":"cups","printerName":"Caja"},"data":)" + data + "}",
                             {}, {{"QUOR_LP_PATH", closing.path()}});
    EXPECT_EQ(closed.exit_status, 0);
    EXPECT_EQ(closed.last_line(),
              envelope_error("Connection failed: CUPS lp command failed for Caja: Broken pipe"));

    auto missing = run_invoke("test_printer", R"({"config":{"type":"cups","printerName":"Caja"}})",
                              {}, {{"QUOR_LP_PATH", "/nonexistent/lp"}});
    // An lp that cannot be started shares the "lp command failed" text with a broken pipe; "print
    // failed" is kept for an lp that ran and refused.
    EXPECT_EQ(missing.last_line(),
              envelope_error("Connection failed: CUPS lp command failed for Caja: No such file or "
                             "directory"));
}

TEST(WindowsSpooler, PowerShellGetsAConstantScriptAndTheValuesThroughItsEnvironment) {
    // Name, path, modes and content are recorded while the script runs, because the spool file is
    // gone once the command returns.
    StandIn powershell("powershell",
                       "printf '%s' \"$QUOR_PRINTER_NAME\" > \"$DIR/name\"\n"
                       "printf '%s' \"$QUOR_SPOOL_PATH\" > \"$DIR/spool_path\"\n"
                       "stat -c %a \"$QUOR_SPOOL_PATH\" > \"$DIR/mode\"\n"
                       "stat -c %a \"$(dirname \"$QUOR_SPOOL_PATH\")\" > \"$DIR/dir_mode\"\n"
                       "cat \"$QUOR_SPOOL_PATH\" > \"$DIR/spooled\"\nexit 0");
    // Both kinds of quote, a closing bracket, a semicolon, a backslash, a comment sign and a
    // non-ASCII letter: pasted into a script, such a name would change its meaning.
    std::string name = "Caja 'O\"Brien'); Remove-Item C:\\ #ñ";
    auto result = run_invoke("test_printer",
                             R"({"config":{"type":"winUsb","shareName":)" +
                                 nlohmann::json(name).dump() + "}}",
                             {}, {{"QUOR_POWERSHELL_PATH", powershell.path()}});
    EXPECT_EQ(result.last_line(), envelope_ok(142));
    auto args = powershell.args();
    // Has to stop the test on failure, since the lines below index up to args[5].
    ASSERT_EQ(args.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(args.begin(), args.begin() + 5),
              (std::vector<std::string>{"-NoProfile", "-NonInteractive", "-WindowStyle", "Hidden",
                                        "-Command"}));
    // The script equals the constant exactly, so neither the name nor the path was written into
    // it.
    EXPECT_EQ(args[5], std::string(kRawPrintScript));
    EXPECT_EQ(powershell.file("name"), name);
    EXPECT_EQ(to_hex(as_bytes(powershell.file("spooled"))), to_hex(build_test_page()));
    // stat prints the mode in octal plus a newline: 600 lets only the owner read and write the
    // file, and 700 closes its directory to others.
    EXPECT_EQ(powershell.file("mode"), "600\n");
    EXPECT_EQ(powershell.file("dir_mode"), "700\n");
    std::string spool = powershell.file("spool_path");
    // A matching ending is /quor_print_4711_aB3xY9.bin: digits, then exactly six letters or
    // digits.
    EXPECT_TRUE(std::regex_search(spool, std::regex("/quor_print_[0-9]+_[A-Za-z0-9]{6}\\.bin$")))
        << spool;
    EXPECT_FALSE(std::filesystem::exists(spool));
    // The directory is made for the one job, so it has to go along with the file.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(spool).parent_path()));
}

TEST(WindowsSpooler, FailuresAreConnectionFailuresAndTheSpoolFileIsAlwaysRemoved) {
    StandIn refusing("powershell",
                     "printf '%s' \"$QUOR_SPOOL_PATH\" > \"$DIR/spool_path\"\nexit 1");
    auto refused = run_invoke("test_printer", R"({"config":{"type":"winUsb","share_name":"POS-80"}})",
                              {}, {{"QUOR_POWERSHELL_PATH", refusing.path()}});
    EXPECT_EQ(refused.last_line(), envelope_error("Connection failed: Windows print failed for POS-80: "));
    EXPECT_FALSE(std::filesystem::exists(refusing.file("spool_path")));

    // Linux has no Windows PowerShell: printing fails with the connection text.
    auto missing = run_invoke("test_printer", R"({"config":{"type":"winUsb","shareName":"POS-80"}})",
                              {}, {{"QUOR_POWERSHELL_PATH", "/nonexistent/powershell"}});
    // "PowerShell print failed" marks a program that could not be started, "Windows print failed"
    // one that ran and returned an error.
    EXPECT_EQ(missing.last_line(),
              envelope_error("Connection failed: PowerShell print failed for POS-80: No such file "
                             "or directory"));

    StandIn unused("powershell", "exit 0");
    PrinterPrograms programs;
    programs.powershell = unused.path();
    // As with lp, an empty stream succeeds without starting the program.
    EXPECT_TRUE(send_to_printer(WinUsbConfig{"POS-80"}, {}, programs));
    EXPECT_EQ(unused.file("args"), "");
}
