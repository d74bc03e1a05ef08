#include "app/bridge_answers.hpp"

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
    auto batch = nlohmann::ordered_json::array();
    for (const auto& answer : answers) {
        nlohmann::ordered_json entry{{"id", answer.id}, {"ok", answer.ok}};
        entry[answer.ok ? "value" : "error"] = answer.text;
        batch.push_back(std::move(entry));
    }
    // Invalid UTF-8 from a command is replaced, never a batch the page cannot read.
    return batch.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string answers_script(const std::string& batch_json) {
    // The batch goes in as one JSON string literal.
    return "window.__quorAnswers(" +
           nlohmann::json(batch_json).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ")";
}

}  // namespace quor
