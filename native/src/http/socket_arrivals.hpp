#pragma once
// Whether bytes came in on the sockets of one request handle. libcurl's
// progress report counts body bytes only, and it hands header lines over only
// once whole, so a server sending its status line a byte at a time would look
// silent to the stall clock while bytes arrive. The kernel counts every byte a
// TCP socket takes in (TCP_INFO); those counts are watched here.

#include <sys/types.h>

#include <cstdint>
#include <vector>

namespace quor {

class SocketArrivals {
  public:
    // A socket the handle just made (libcurl's socket-options callback).
    void watch(int fd);
    // Takes the counts as they stand now: what came before is not news.
    void rebase();
    // True when any socket still open took in bytes since the last look.
    bool bytes_arrived();

  private:
    struct Watched {
        int fd;
        // libcurl closes its sockets without telling us, and the number of a
        // closed one may be given to another socket or file: a socket is
        // known by its inode too, and forgotten once the number means another.
        ino_t inode;
        std::uint64_t received;
    };
    // Brings `received` up to the socket's count while its connection is
    // established; false when the number no longer means the watched socket.
    static bool read_count(const Watched& socket, std::uint64_t& received);

    std::vector<Watched> sockets_;
};

}  // namespace quor
