#pragma once
// A run of price labels as print_labels receives it under "data".

#include "app/json_decode.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor::printer {

enum class LabelSize { Small, Medium, Large };

struct LabelData {
    std::string productName;
    std::optional<std::string> variant;
    std::string barcode;
    std::optional<std::string> sku;
    std::optional<double> price;
    std::optional<std::string> qrData;
    std::optional<double> unitPrice;  // present (or unitType present): a weighed label
    std::optional<std::string> unitType;
    std::optional<std::string> businessName;
    std::optional<std::string> businessAddress;
};

struct LabelPrintRequest {
    std::vector<LabelData> labels;
    std::uint32_t copiesPerLabel = 0;
    LabelSize labelSize = LabelSize::Medium;
};

decode::Result<LabelSize> read_label_size(const nlohmann::json& value);
decode::Result<LabelData> read_label_data(const nlohmann::json& value);
decode::Result<LabelPrintRequest> read_label_print_request(const nlohmann::json& value);

}  // namespace quor::printer
