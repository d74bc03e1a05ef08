#pragma once
// Why a command failed, as the page decides on it: whether a read is tried
// again, whether the user is signed out, which sentence is shown. The names
// are the bridge's contract (native/tests/data/failure-envelopes.json holds
// them for both sides): rename one and the page's table no longer finds it.

#include <optional>
#include <string_view>

namespace quor {

enum class FailureKind {
    Unreached,         // no connection was made: nothing of the request left
    CertificateRefused,  // the server's certificate could not be verified: nothing left
    TlsRefused,        // no safe connection could be agreed (an old TLS version): nothing left
    TimedOut,          // the call's own time limit ran out
    Stalled,           // a read that moved no byte for the stall limit
    UnansweredWrite,   // a write went out and no answer came: it may have been carried out
    TooLarge,          // the answer passed the size a call may keep
    RefusedByProgram,  // the program would not send it (a header, a login's host, no login)
    InvalidAnswer,     // an answer came that cannot be read (not JSON, a broken redirect)
    InvalidArgs,       // the call's own arguments cannot make a request (method, URL, query)
    HttpStatus,        // the back office answered with a status outside 2xx
    Cancelled,         // the user closed the save dialog: nothing was sent, nothing written
    FileNotWritten,    // the chosen file could not be made, written or put in place
    Other,
};

// "unreached", "certificate_refused", "tls_refused", "timed_out", … "other".
std::string_view failure_kind_name(FailureKind kind);
std::optional<FailureKind> failure_kind_named(std::string_view name);

inline constexpr FailureKind all_failure_kinds[] = {
    FailureKind::Unreached,       FailureKind::CertificateRefused, FailureKind::TlsRefused,
    FailureKind::TimedOut,        FailureKind::Stalled,            FailureKind::UnansweredWrite,
    FailureKind::TooLarge,        FailureKind::RefusedByProgram,   FailureKind::InvalidAnswer,
    FailureKind::InvalidArgs,     FailureKind::HttpStatus,         FailureKind::Cancelled,
    FailureKind::FileNotWritten,  FailureKind::Other,
};

}  // namespace quor
