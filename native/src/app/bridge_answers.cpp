#include "app/bridge_answers.hpp"

#include "app/ascii_json.hpp"

#include <nlohmann/json.hpp>

#include <utility>

namespace quor {

bool BridgeAnswers::add(BridgeAnswer answer) {
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(answer));
    if (scheduled_) return false;
    scheduled_ = true;
    return true;
}

std::vector<BridgeAnswer> BridgeAnswers::take(std::uint64_t page) {
    std::vector<BridgeAnswer> taken;
    {
        std::lock_guard lock(mutex_);
        taken.swap(waiting_);
        scheduled_ = false;
    }
    std::erase_if(taken, [page](const BridgeAnswer& answer) { return answer.page != page; });
    return taken;
}

namespace {

// `{"id":N,"ok":true,"value":`, before an answer's value.
void append_value_head(std::string& batch, const BridgeAnswer& answer) {
    batch += "{\"id\":";
    batch += std::to_string(answer.id);
    batch += ",\"ok\":true,\"value\":";
}

void append_entry(std::string& batch, const BridgeAnswer& answer) {
    if (answer.ok) {
        append_value_head(batch, answer);
        // In ASCII: the page's engine then takes the batch's bytes as they are.
        append_ascii_json(batch, answer.text);
    } else {
        // Refusals may quote what the page sent: invalid UTF-8 is replaced,
        // never a batch the page cannot read.
        batch += "{\"id\":";
        batch += std::to_string(answer.id);
        batch += ",\"ok\":false,\"error\":";
        batch += nlohmann::json(answer.text)
                     .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    batch += '}';
}

}  // namespace

std::string answers_json(std::vector<BridgeAnswer> answers) {
    // A whole table of the shop is tens of MB: copied into the batch, fresh
    // memory a page fault a page. Where it is in ASCII already, the rest of
    // the batch goes around it instead (one move of its bytes, in memory
    // already touched, and its writer left room for it).
    auto largest = answers.end();
    for (auto it = answers.begin(); it != answers.end(); ++it)
        if (it->ok && (largest == answers.end() || it->text.size() > largest->text.size()))
            largest = it;
    if (largest != answers.end() && is_ascii(largest->text)) {
        std::string before = "[";
        for (auto it = answers.begin(); it != largest; ++it) {
            append_entry(before, *it);
            before += ',';
        }
        append_value_head(before, *largest);
        std::string batch = std::move(largest->text);
        batch.insert(0, before);
        batch += '}';
        for (auto it = largest + 1; it != answers.end(); ++it) {
            batch += ',';
            append_entry(batch, *it);
        }
        batch += ']';
        return batch;
    }
    // Written straight into one text: a burst's batch built as a JSON value
    // first cost more than the calls themselves.
    std::size_t size = 2;
    // With room for the escapes of the characters beyond ASCII (a few in a
    // shop's names): running out of it means copying a large batch once more.
    for (const auto& answer : answers) size += answer.text.size() + answer.text.size() / 16 + 48;
    std::string batch;
    batch.reserve(size);
    batch += '[';
    for (const auto& answer : answers) {
        if (batch.size() > 1) batch += ',';
        append_entry(batch, answer);
    }
    batch += ']';
    return batch;
}

std::string answers_script(const std::string& batch_json) {
    // The batch goes in as one JSON string literal.
    return "window.__quorAnswers(" +
           nlohmann::json(batch_json).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ")";
}

}  // namespace quor
