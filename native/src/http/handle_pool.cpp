/*
 * Lends out libcurl easy handles and takes them back, so that later requests can reuse their open
 * connections. acquire moves a handle out of idle_, which leaves it to one request alone until
 * release puts it back or closes it. idle_lock_ guards that list, while the locks_ array serves
 * libcurl's own access to the shared DNS and TLS session data.
 */
#include "http/handle_pool.hpp"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace quor {

HandlePool::HandlePool() {
    share_ = curl_share_init();
    if (!share_) throw std::runtime_error("cannot create the HTTP client");
    curl_share_setopt(share_, CURLSHOPT_LOCKFUNC, &HandlePool::lock);
    curl_share_setopt(share_, CURLSHOPT_UNLOCKFUNC, &HandlePool::unlock);
    // The callbacks get this pointer back as user, so the pool must stay at one address while the
    // share lives.
    curl_share_setopt(share_, CURLSHOPT_USERDATA, this);
    curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
}

HandlePool::~HandlePool() {
    // Handles go before the share: libcurl refuses to clean up a share that a handle still uses,
    // and curl_easy_reset does not detach it.
    for (const KeptHandle& kept : idle_) curl_easy_cleanup(kept.easy);
    curl_share_cleanup(share_);
}

KeptHandle HandlePool::acquire(std::string_view origin) {
    {
        std::lock_guard lock(idle_lock_);
        if (!idle_.empty()) {
            auto holds = std::find_if(idle_.rbegin(), idle_.rend(), [&](const KeptHandle& kept) {
                return std::find(kept.origins.begin(), kept.origins.end(), origin) !=
                       kept.origins.end();
            });
            // base() of a reverse iterator points one past its element: for a match at index 1 it
            // gives index 2, and prev steps back to 1.
            auto at = holds != idle_.rend() ? std::prev(holds.base()) : std::prev(idle_.end());
            KeptHandle kept = std::move(*at);
            idle_.erase(at);
            return kept;
        }
    }
    return {curl_easy_init(), {}, {}};
}

void HandlePool::release(KeptHandle kept, std::string_view origin) {
    // Every option back to its default, so that no pointer into the
    // finished request (its headers, body, error buffer) is kept; the
    // handle's connections stay open for the next request.
    curl_easy_reset(kept.easy);
    auto& origins = kept.origins;
    // Erasing first keeps the list free of duplicates. With A, B, C, D held, releasing for C gives
    // C, A, B, D, and releasing for E gives E, A, B, C once the list is cut to four.
    std::erase(origins, origin);
    origins.insert(origins.begin(), std::string(origin));
    if (origins.size() > connections_per_handle) origins.resize(connections_per_handle);
    std::lock_guard lock(idle_lock_);
    if (idle_.size() < max_idle) {
        idle_.push_back(std::move(kept));
        return;
    }
    curl_easy_cleanup(kept.easy);
}

void HandlePool::lock(CURL*, curl_lock_data data, curl_lock_access, void* user) {
    // One mutex for each kind of data, so a DNS lookup does not wait for a TLS session. The access
    // kind is ignored: readers lock exclusively too.
    static_cast<HandlePool*>(user)->locks_[data].lock();
}

void HandlePool::unlock(CURL*, curl_lock_data data, void* user) {
    static_cast<HandlePool*>(user)->locks_[data].unlock();
}

}  // namespace quor
