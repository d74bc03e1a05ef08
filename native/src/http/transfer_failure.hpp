#pragma once
// What a failed transfer's failure was, judged by what is known of it: the
// CURLcode, the client's own stall clock and size cap, whether any of the
// request left (libcurl counts the request bytes it wrote) and whether an
// answer began. This decides the failure kind the page reads: nothing sent
// (unreached, a refused certificate, no TLS agreement), a write that may have
// been carried out (unanswered_write), a stall, a time-out, too large.

#include "app/failure_kind.hpp"
#include "http/http_client.hpp"

#include <curl/curl.h>

#include <string>

namespace quor {

HttpError http_error(FailureKind kind, std::string message);

// What is known of a transfer that failed, besides its CURLcode.
struct FailedTransfer {
    CURL* easy = nullptr;  // for libcurl's own counts of what it did
    const HttpRequest* request = nullptr;
    bool too_large = false;     // the answer passed the request's size cap
    bool stalled = false;       // nothing moved for the stall limit
    bool aborted = false;       // the caller's body handler stopped it
    bool answer_began = false;  // a status line came
};

// `write`: the request may change something on the server.
HttpError transfer_failure(const FailedTransfer& transfer, CURLcode code, const char* error_buffer,
                           bool write);

}  // namespace quor
