/*
 * Opens a serial port as a raw byte channel and waits for its output to drain. open_serial_port
 * checks the speed, opens and claims the device, then edits a copy of its settings and applies
 * them in one call. The descriptor is held by a UniqueFd throughout, so an early return closes it.
 */
#include "printer/serial_port.hpp"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <cerrno>

namespace quor::printer {

namespace {

// termios only takes the standard line speeds.
bool speed_for(std::uint32_t baud, speed_t& speed) {
    struct Rate {
        std::uint32_t baud;
        speed_t speed;
    };
    static constexpr Rate rates[] = {
        {50, B50},         {75, B75},         {110, B110},       {134, B134},
        {150, B150},       {200, B200},       {300, B300},       {600, B600},
        {1200, B1200},     {1800, B1800},     {2400, B2400},     {4800, B4800},
        {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600},
        {115200, B115200}, {230400, B230400}, {460800, B460800}, {500000, B500000},
        {576000, B576000}, {921600, B921600}, {1000000, B1000000}, {1152000, B1152000},
        {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
        {3500000, B3500000}, {4000000, B4000000},
    };
    // Only exact matches count: 9600 gives B9600, while 9601 is refused before the device is
    // touched.
    for (const auto& r : rates)
        if (r.baud == baud) {
            speed = r.speed;
            return true;
        }
    return false;
}

}  // namespace

std::expected<UniqueFd, std::string> open_serial_port(const std::string& path,
                                                      std::uint32_t baud_rate) {
    speed_t speed;
    if (!speed_for(baud_rate, speed)) return std::unexpected(std::string("Invalid baud rate"));
    // O_NONBLOCK keeps the open from waiting for a carrier signal. It stays set, so a write to a
    // full port returns instead of blocking. O_NOCTTY keeps the port from becoming the process's
    // controlling terminal.
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!fd) return std::unexpected(describe_errno(errno));
    // One job at a time on a port: a second opener would interleave bytes.
    if (::ioctl(fd.get(), TIOCEXCL) != 0 && errno != ENOTTY)
        return std::unexpected(describe_errno(errno));
    termios tio{};
    // A path that is no terminal passes the ENOTTY exception above and is turned away here.
    if (::tcgetattr(fd.get(), &tio) != 0) return std::unexpected(describe_errno(errno));
    ::cfmakeraw(&tio);  // also clears OPOST: no LF to CR LF on the way out
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    // CLOCAL ignores the modem control lines, so a cable without a carrier signal still works.
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    // The two speed calls change only the struct; the port itself changes at tcsetattr.
    if (::cfsetispeed(&tio, speed) != 0 || ::cfsetospeed(&tio, speed) != 0 ||
        ::tcsetattr(fd.get(), TCSANOW, &tio) != 0)
        return std::unexpected(describe_errno(errno));
    return fd;
}

std::expected<void, std::string> drain_serial_port(int fd) {
    // A signal can interrupt the wait before the output is gone, so EINTR starts it again.
    while (::tcdrain(fd) != 0) {
        if (errno != EINTR) return std::unexpected(describe_errno(errno));
    }
    return {};
}

}  // namespace quor::printer
