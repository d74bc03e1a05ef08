#pragma once
// Fixtures of the printing tests: byte streams written as hex, a printer on a
// loopback socket, and stand-in programs (lp, lpstat, powershell) that record
// what they were given.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace quor::test {

using Bytes = std::vector<std::uint8_t>;

// "1B 40 0A" -> {0x1B, 0x40, 0x0A}.
Bytes H(std::string_view hex);
// The bytes of an ASCII text as the test writes it.
Bytes T(std::string_view text);
// 48 copies of the character and LF.
Bytes rule(char c);
Bytes operator+(Bytes a, const Bytes& b);
std::string to_hex(const Bytes& bytes);

// A listening socket on 127.0.0.1 with a free port of the system's choosing.
int loopback_listener(int backlog, int& port, int receive_buffer = 0);

// A printer on 127.0.0.1 that takes one connection and reads it to the end
// (or, stalled, never reads at all).
class LoopbackPrinter {
public:
    enum class Mode { Read, Stall };
    explicit LoopbackPrinter(Mode mode = Mode::Read);
    ~LoopbackPrinter();
    int port() const { return port_; }
    // Waits for the connection to end and gives what arrived.
    Bytes received();
    // Whether anything connected (checked after the command answered).
    bool connected();

private:
    int listener_ = -1;
    int port_ = 0;
    Mode mode_;
    std::thread reader_;
    Bytes data_;
    bool connected_ = false;
    bool joined_ = false;
};

// A stand-in program: a /bin/sh script in a private directory. The script body
// may use $DIR for that directory; the header records the arguments,
// NUL-separated, in $DIR/args.
class StandIn {
public:
    StandIn(const std::string& name, const std::string& body);
    const std::string& path() const { return path_; }
    const std::string& dir() const { return dir_; }
    std::vector<std::string> args() const;
    std::string file(const std::string& name) const;  // content, or "" when missing

private:
    std::string dir_;
    std::string path_;
};

}  // namespace quor::test
