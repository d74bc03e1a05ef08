#include "http/transfer_failure.hpp"

#include <fmt/format.h>

#include <optional>
#include <string_view>

namespace quor {

HttpError http_error(FailureKind kind, std::string message) {
    HttpError error;
    error.message = std::move(message);
    error.kind = kind;
    return error;
}

namespace {

// Why no connection was made (refused, no such host, a certificate that
// cannot be verified, no TLS agreement), if none was: not a byte of the
// request left this machine. A refused certificate and a failed agreement
// are kinds of their own: a shop behind an inspecting proxy, or with its
// computer's clock wrong, must not read them as an outage.
std::optional<FailureKind> never_connected(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_SSL_CERTPROBLEM:  // our own client certificate: we send none
            return FailureKind::Unreached;
        // Untrusted, expired, for another host, or no trust store to check it with.
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
            return FailureKind::CertificateRefused;
        // A server that offers only what the TLS floor refuses, or no TLS at all.
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CIPHER:
            return FailureKind::TlsRefused;
        default:
            return std::nullopt;
    }
}

// The connection went away (or was never answered on) after the request went out.
bool connection_lost(CURLcode code) {
    switch (code) {
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_PARTIAL_FILE:
        case CURLE_SEND_FAIL_REWIND:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
            return true;
        default:
            return false;
    }
}

constexpr std::string_view unanswered_write_text =
    "the connection closed before any answer; the request was not sent again, as the server "
    "may have carried it out";

}  // namespace

HttpError transfer_failure(const FailedTransfer& transfer, CURLcode code, const char* error_buffer,
                           bool write) {
    const HttpRequest& request = *transfer.request;
    long request_bytes = 0;
    curl_off_t ready_to_send = 0;  // 0: no connection ever got as far as the request
    curl_easy_getinfo(transfer.easy, CURLINFO_REQUEST_SIZE, &request_bytes);
    curl_easy_getinfo(transfer.easy, CURLINFO_PRETRANSFER_TIME_T, &ready_to_send);
    const bool sent = request_bytes > 0 || ready_to_send > 0;
    const bool unanswered = !transfer.answer_began;
    std::optional<long> status;
    if (transfer.answer_began) {
        long answered = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &answered);
        if (answered > 0) status = answered;
    }
    auto with_status = [&](HttpError error) {
        error.status = status;
        return error;
    };
    std::string curl_text = error_buffer[0] ? error_buffer : curl_easy_strerror(code);

    if (transfer.too_large)
        return with_status(
            http_error(FailureKind::TooLarge, fmt::format("the answer is larger than {} MiB",
                                                          request.max_body_bytes / (1024 * 1024))));
    if (transfer.stalled) {
        HttpError error = http_error(
            FailureKind::Stalled, fmt::format("Operation too slow: nothing arrived for {} seconds",
                                              request.stall_limit.count()));
        error.stalled = true;
        if (!sent)
            error.kind = FailureKind::Unreached;
        else if (write && unanswered)
            error.kind = FailureKind::UnansweredWrite;
        return with_status(std::move(error));
    }
    if (transfer.aborted) {
        HttpError error = with_status(http_error(FailureKind::Other, curl_text));
        error.aborted_by_caller = true;
        return error;
    }
    if (auto unreached = never_connected(code))
        return http_error(*unreached, curl_text + " (nothing was sent)");
    if (code == CURLE_OPERATION_TIMEDOUT && !sent)
        return http_error(FailureKind::Unreached, curl_text + " (nothing was sent)");
    if (code == CURLE_OPERATION_TIMEDOUT)
        return with_status(http_error(
            write && unanswered ? FailureKind::UnansweredWrite : FailureKind::TimedOut, curl_text));
    if (connection_lost(code) && write && unanswered)
        return http_error(FailureKind::UnansweredWrite, std::string(unanswered_write_text));
    if (code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_URL_MALFORMAT)
        return http_error(FailureKind::InvalidArgs, curl_text);
    return with_status(http_error(FailureKind::Other, curl_text));
}

}  // namespace quor
