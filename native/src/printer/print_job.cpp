/*
 * Carries a finished byte stream to a printer over TCP, a serial port, CUPS or the Windows
 * spooler. send_to_printer runs the three steps in order: open_connection turns the configuration
 * variant into the matching connection variant, write_bytes sends or buffers, and finish_print_job
 * drains the port or submits the buffer. Each step picks its branch with std::visit, and low-level
 * error texts become a PrinterError of the kind that fits the step.
 */
#include "printer/print_job.hpp"

#include "app/json_decode.hpp"
#include "printer/cups.hpp"
#include "printer/serial_port.hpp"
#include "printer/tcp_socket.hpp"
#include "printer/windows_spooler.hpp"

#include <fmt/format.h>

namespace quor::printer {

namespace {

// Merges several lambdas into one callable whose overloads std::visit chooses from by the type
// held. A new variant alternative without a matching lambda fails to compile, so a transport
// cannot be forgotten in one of the steps.
template <class... Fns>
struct Overloaded : Fns... {
    using Fns::operator()...;
};
// g++ deduces an aggregate's arguments by itself; clang 16 (the sanitizer
// build) does not yet, and needs the guide.
template <class... Fns>
Overloaded(Fns...) -> Overloaded<Fns...>;

std::expected<void, PrinterError> write_to(int fd, const Bytes& bytes, FdKind kind,
                                           std::chrono::milliseconds timeout) {
    // The timeout and descriptor kind come from the caller, since sockets and serial ports differ
    // in both.
    auto written = write_all(fd, bytes, timeout, kind);
    if (!written) return std::unexpected(PrinterError::write(written.error()));
    return {};
}

}  // namespace

std::expected<PrinterConnection, PrinterError> open_connection(const ConnectionConfig& config,
                                                               const PrinterPrograms& programs) {
    using Result = std::expected<PrinterConnection, PrinterError>;
    return std::visit(
        Overloaded{
            [&](const TcpConfig& tcp) -> Result {
                // Host and port are joined into one text and parsed again, so a malformed host is
                // reported as an invalid address before a connection is tried.
                std::string address = fmt::format("{}:{}", tcp.host, tcp.port);
                auto parsed = parse_socket_address(address);
                if (!parsed)
                    return std::unexpected(PrinterError::connection(fmt::format(
                        "Invalid address {}: {}", decode::excerpt(address), parsed.error())));
                auto socket = connect_with_timeout(*parsed, kTcpConnectTimeout);
                if (!socket)
                    return std::unexpected(PrinterError::connection(fmt::format(
                        "TCP connect to {}: {}", decode::excerpt(address), socket.error())));
                return PrinterConnection{TcpConnection{std::move(*socket)}, programs};
            },
            [&](const UsbConfig& usb) -> Result {
                // Failures here carry the SerialPort kind rather than Connection, so the displayed
                // text starts with "Serialport error: ".
                auto port = open_serial_port(usb.path, usb.baud_rate);
                if (!port)
                    return std::unexpected(PrinterError::serial_port(
                        fmt::format("Open {} @ {}: {}", decode::excerpt(usb.path),
                                    usb.baud_rate, port.error())));
                return PrinterConnection{SerialConnection{std::move(*port)}, programs};
            },
            [&](const CupsConfig& cups) -> Result {
                // Nothing is contacted yet: both spooler kinds open with an empty buffer and
                // cannot fail here. A wrong printer name can show up only when the job is
                // finished.
                return PrinterConnection{CupsConnection{cups.printer_name, {}}, programs};
            },
            [&](const WinUsbConfig& win) -> Result {
                return PrinterConnection{WinUsbConnection{win.share_name, {}}, programs};
            },
        },
        config);
}

std::expected<void, PrinterError> write_bytes(PrinterConnection& connection, const Bytes& bytes) {
    // Appends instead of replacing, so several writes before the finish would still form one job
    // in the order written.
    auto collect = [&](Bytes& buffer) -> std::expected<void, PrinterError> {
        buffer.insert(buffer.end(), bytes.begin(), bytes.end());
        return {};
    };
    return std::visit(
        Overloaded{
            [&](TcpConnection& tcp) {
                return write_to(tcp.socket.get(), bytes, FdKind::Socket, kTcpWriteTimeout);
            },
            [&](SerialConnection& serial) {
                return write_to(serial.port.get(), bytes, FdKind::Other, kSerialTimeout);
            },
            [&](CupsConnection& cups) { return collect(cups.buffer); },
            [&](WinUsbConnection& win) { return collect(win.buffer); },
        },
        connection.kind);
}

std::expected<void, PrinterError> finish_print_job(PrinterConnection& connection) {
    using Result = std::expected<void, PrinterError>;
    return std::visit(
        Overloaded{
            [](TcpConnection&) -> Result { return {}; },
            [](SerialConnection& serial) -> Result {
                // Writing only queues bytes in the serial driver. Draining before the connection
                // is destroyed lets them leave the port before it closes.
                auto drained = drain_serial_port(serial.port.get());
                if (!drained) return std::unexpected(PrinterError::write(drained.error()));
                return {};
            },
            [&](CupsConnection& cups) -> Result {
                auto done = print_cups_raw(cups.printer_name, cups.buffer, connection.programs);
                // The buffer is emptied only on success. After a failure it keeps the job, so the
                // same connection still holds the bytes.
                if (done) cups.buffer.clear();
                return done;
            },
            [&](WinUsbConnection& win) -> Result {
                auto done = print_windows_raw(win.share_name, win.buffer, connection.programs);
                if (done) win.buffer.clear();
                return done;
            },
        },
        connection.kind);
}

std::expected<PrintResult, PrinterError> send_to_printer(const ConnectionConfig& config,
                                                         const Bytes& bytes,
                                                         const PrinterPrograms& programs) {
    // The connection lives in this function, so each return below also closes the socket or port.
    auto connection = open_connection(config, programs);
    if (!connection) return std::unexpected(connection.error());
    if (auto written = write_bytes(*connection, bytes); !written)
        return std::unexpected(written.error());
    if (auto finished = finish_print_job(*connection); !finished)
        return std::unexpected(finished.error());
    // Reached only when all three steps succeeded, so the count is the full stream length. A job
    // that fails partway returns an error and no partial count.
    return PrintResult{bytes.size()};
}

}  // namespace quor::printer
