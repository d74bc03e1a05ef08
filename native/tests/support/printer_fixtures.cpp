/*
 * Builds and prints byte streams for comparison, plays a printer on a loopback socket and writes
 * shell scripts that take the place of real programs. The printer's reader thread fills its data
 * without a lock, so the accessors join that thread before they look at the result. A script
 * leaves its records in its own directory, where args() and file() read them after it has run.
 */
#include "support/printer_fixtures.hpp"

#include "support/run_invoke.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quor::test {

// Splits at whitespace and reads each piece as base 16; a piece that is not hexadecimal makes
// stoul throw.
Bytes H(std::string_view hex) {
    Bytes out;
    std::istringstream in{std::string(hex)};
    std::string byte;
    while (in >> byte) out.push_back(static_cast<std::uint8_t>(std::stoul(byte, nullptr, 16)));
    return out;
}

Bytes T(std::string_view text) { return Bytes(text.begin(), text.end()); }

Bytes rule(char c) { return T(std::string(48, c) + "\n"); }

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Gives the form that H reads back: the bytes 0x1B and 0x0A become "1B 0A", without a trailing
// space.
std::string to_hex(const Bytes& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (auto b : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

int loopback_listener(int backlog, int& port, int receive_buffer) {
    int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Set before listen so that accepted connections take over the small buffer; zero leaves the
    // system's default.
    if (receive_buffer > 0)
        ::setsockopt(listener, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener, backlog) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("loopback listener failed");
    port = ntohs(address.sin_port);
    return listener;
}

LoopbackPrinter::LoopbackPrinter(Mode mode) : mode_(mode) {
    // A small receive buffer makes a stalled printer fill up quickly.
    listener_ = loopback_listener(4, port_, mode == Mode::Stall ? 4096 : 0);
    // Takes a single client. If the listener is shut down before one comes, accept fails and the
    // thread ends with connected_ still false.
    reader_ = std::thread([this] {
        int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        connected_ = true;
        if (mode_ == Mode::Stall) {
            // Hold the connection without reading until the test ends it.
            int none = ::accept(listener_, nullptr, nullptr);  // returns at shutdown
            if (none >= 0) ::close(none);
            ::close(client);
            return;
        }
        char buffer[65536];
        ssize_t n;
        while ((n = ::recv(client, buffer, sizeof buffer, 0)) > 0)
            data_.insert(data_.end(), buffer, buffer + n);
        ::close(client);
    });
}

LoopbackPrinter::~LoopbackPrinter() {
    ::shutdown(listener_, SHUT_RDWR);  // wakes a pending accept or the stalled wait
    if (reader_.joinable()) reader_.join();
    ::close(listener_);
}

// Blocks until the client has closed its side or the listener is shut down. Joining first makes
// data_ complete and readable without a lock.
Bytes LoopbackPrinter::received() {
    if (!joined_ && reader_.joinable()) reader_.join();
    joined_ = true;
    return data_;
}

// Shutting the listener down first frees a reader that is still waiting for a client, so the join
// ends even if nobody connected. No connection is taken after this call.
bool LoopbackPrinter::connected() {
    ::shutdown(listener_, SHUT_RDWR);
    if (reader_.joinable()) reader_.join();
    joined_ = true;
    return connected_;
}

StandIn::StandIn(const std::string& name, const std::string& body) {
    dir_ = make_temp_dir();
    path_ = dir_ + "/" + name;
    std::ofstream script(path_);
    // The header writes the arguments before the body runs, so they are recorded even if the body
    // exits early. Ending each with NUL keeps spaces and line breaks inside an argument intact.
    script << "#!/bin/sh\nDIR='" << dir_ << "'\nprintf '%s\\0' \"$@\" > \"$DIR/args\"\n" << body
           << "\n";
    script.close();
    ::chmod(path_.c_str(), 0755);
}

std::vector<std::string> StandIn::args() const {
    std::string all = file("args");
    std::vector<std::string> out;
    std::size_t start = 0;
    // "a", NUL, "b c", NUL gives {"a", "b c"}; text after the last NUL is not returned.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == '\0') {
            out.push_back(all.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

std::string StandIn::file(const std::string& name) const {
    std::ifstream in(dir_ + "/" + name, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace quor::test
