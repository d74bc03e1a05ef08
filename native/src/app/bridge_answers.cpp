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

std::string answers_json(const std::vector<BridgeAnswer>& answers) {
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
        batch += "{\"id\":";
        batch += std::to_string(answer.id);
        if (answer.ok) {
            batch += ",\"ok\":true,\"value\":";
            // In ASCII: the page's engine then takes the batch's bytes as they are.
            append_ascii_json(batch, answer.text);
        } else {
            // Refusals may quote what the page sent: invalid UTF-8 is replaced,
            // never a batch the page cannot read.
            batch += ",\"ok\":false,\"error\":";
            batch += nlohmann::json(answer.text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
        batch += '}';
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
