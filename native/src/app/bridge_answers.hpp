#pragma once
// Answers to the page's calls on their way back. Commands finish on worker
// threads (or inline, on the main thread); their answers wait here until the
// main thread takes them all at once and hands them to the page in one piece,
// by one script evaluation in the bridge's script world. One evaluation (and
// one task in the web process) for each answer made a burst of 64 calls wait
// behind 64 of them.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace quor {

struct BridgeAnswer {
    // The call's id, as the page numbered it.
    std::int64_t id = 0;
    bool ok = false;
    // The command's answer when ok: compact JSON text as the dispatcher writes
    // it (dump_compact: valid UTF-8, bad bytes replaced), which goes into the
    // batch as it stands. Else the bridge's refusal text.
    std::string text;
    // The page load the call came from: an answer never reaches a later page.
    std::uint64_t page = 0;
};

class BridgeAnswers {
public:
    // Adds an answer from any thread. True when the batch was empty and not yet
    // scheduled: the caller then asks the main thread to take it.
    bool add(BridgeAnswer answer);

    // Takes every waiting answer of page `page`; answers of earlier pages are dropped.
    std::vector<BridgeAnswer> take(std::uint64_t page);

private:
    std::mutex mutex_;
    std::vector<BridgeAnswer> waiting_;
    bool scheduled_ = false;
};

// A batch as the page reads it: JSON text [{id, ok, value|error}], each value
// the command's JSON as it stands (not a string holding it: read once in the
// page, not twice) but in ASCII (app/ascii_json.hpp), each error a string.
// The answers are used up: where the largest is in ASCII already (a GraphQL
// answer, written so as it came: json_text_any_status), the batch is written
// around it in its own memory instead of copying it.
std::string answers_json(std::vector<BridgeAnswer> answers);

// The script that hands a batch to the bridge world's helper: one call of
// `window.__quorAnswers` with the batch's JSON text.
std::string answers_script(const std::string& batch_json);

}  // namespace quor
