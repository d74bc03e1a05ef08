/*
 * Turns failure kinds into their bridge names and back. The switch is the one table for both
 * directions: the reverse lookup names each listed kind and compares.
 */
#include "app/failure_kind.hpp"

namespace quor {

std::string_view failure_kind_name(FailureKind kind) {
    switch (kind) {
        case FailureKind::Unreached:
            return "unreached";
        case FailureKind::CertificateRefused:
            return "certificate_refused";
        case FailureKind::TlsRefused:
            return "tls_refused";
        case FailureKind::TimedOut:
            return "timed_out";
        case FailureKind::Stalled:
            return "stalled";
        case FailureKind::UnansweredWrite:
            return "unanswered_write";
        case FailureKind::TooLarge:
            return "too_large";
        case FailureKind::RefusedByProgram:
            return "refused_by_program";
        case FailureKind::InvalidAnswer:
            return "invalid_answer";
        case FailureKind::InvalidArgs:
            return "invalid_args";
        case FailureKind::HttpStatus:
            return "http_status";
        case FailureKind::Cancelled:
            return "cancelled";
        case FailureKind::FileNotWritten:
            return "file_not_written";
        case FailureKind::Other:
            return "other";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "other";
}

// A new kind must also join all_failure_kinds, or its name can be written but not read back. An
// unknown name gives nullopt, not Other.
std::optional<FailureKind> failure_kind_named(std::string_view name) {
    for (FailureKind kind : all_failure_kinds)
        if (failure_kind_name(kind) == name) return kind;
    return std::nullopt;
}

}  // namespace quor
