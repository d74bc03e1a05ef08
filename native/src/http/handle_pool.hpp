#pragma once
// The HTTP client's libcurl handles, kept across requests and threads. One
// libcurl share object keeps the DNS answers and TLS sessions of every
// request, whichever thread sends it. Connections are pooled in the request
// handles themselves: a shared connection cache puts every request's search
// and return of its connection under one lock (with a liveness poll of the
// socket inside it), which made 64 calls at once wait for each other.

#include "http/socket_arrivals.hpp"

#include <curl/curl.h>

#include <array>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// A request handle with the connections it keeps open, and the origins they go to.
struct KeptHandle {
    CURL* easy = nullptr;
    std::vector<std::string> origins;  // most recent first
    SocketArrivals arrivals;           // the sockets of the connections it keeps
};

class HandlePool {
  public:
    HandlePool();
    ~HandlePool();
    HandlePool(const HandlePool&) = delete;
    HandlePool& operator=(const HandlePool&) = delete;

    // Request handles are kept for reuse, each with the connections it opened
    // (a fresh one would also build its own event loop, a socket pair and
    // several system calls, on every request). Each remembers the origins it
    // last talked to, as many as it keeps connections, so that a request
    // takes a handle with an open connection to its server when one is idle.
    static constexpr std::size_t max_idle = 64;
    static constexpr std::size_t connections_per_handle = 4;

    // A kept handle that holds a connection to this origin when one is idle,
    // else the most recently released one, else a new one (`easy` null when
    // libcurl cannot make one).
    KeptHandle acquire(std::string_view origin);
    // Back to the pool with every option reset; its connections stay open.
    void release(KeptHandle kept, std::string_view origin);

    // The share object every request handle is given.
    CURLSH* share() const { return share_; }

  private:
    static void lock(CURL*, curl_lock_data data, curl_lock_access, void* user);
    static void unlock(CURL*, curl_lock_data data, void* user);

    CURLSH* share_ = nullptr;
    std::array<std::mutex, CURL_LOCK_DATA_LAST> locks_;
    std::mutex idle_lock_;
    std::vector<KeptHandle> idle_;  // most recently released last
};

}  // namespace quor
