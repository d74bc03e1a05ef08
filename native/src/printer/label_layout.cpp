/*
 * Turns a run of price labels into one ESC/POS byte stream. build_labels looks up the size
 * settings once, then for each copy appends an opening, a standard or weighed body, a feed and a
 * cut. Printer modes last until changed, so the helpers switch bold and character size off again
 * after use, and the weighed body returns to the centred alignment that the opening sets.
 * check_label_request has to run first, since build_labels itself refuses nothing.
 */
#include "printer/label_layout.hpp"

#include <fmt/format.h>

namespace quor::printer {

using namespace cmd;

namespace {

struct SizeSettings {
    // Characters kept before the name is cut. Size 0x10 doubles the width, so 24 such characters
    // take the room of 48 plain ones.
    std::size_t name_width;
    std::uint8_t name_size;  // GS ! n; the price size is this with its lowest bit set
    std::uint8_t barcode_height;
    bool business_header;
    bool qr_code;
    std::uint8_t final_feed;
};

SizeSettings settings_for(LabelSize size) {
    switch (size) {
        case LabelSize::Small: return {48, 0x00, 40, false, false, 5};
        case LabelSize::Medium: return {24, 0x10, 60, true, false, 5};
        case LabelSize::Large: return {24, 0x10, 80, true, true, 6};
    }
    return {24, 0x10, 60, true, false, 5};
}

bool non_empty(const std::optional<std::string>& text) { return text && !text->empty(); }

// Presence decides, not content: a unitType holding an empty string still makes the label a
// weighed one.
bool is_weighed(const LabelData& label) { return label.unitPrice || label.unitType; }

void push_opening(Bytes& out, const LabelData& label, const SizeSettings& size) {
    push_bytes(out, {ESC, 'a', 1});
    // The address and the rule depend on the name: an address without a business name is not
    // printed.
    if (size.business_header && non_empty(label.businessName)) {
        push_line(out, *label.businessName);
        if (non_empty(label.businessAddress)) push_line(out, *label.businessAddress);
        push_rule(out, '-', kPaperColumns);
    }
    push_bytes(out, {ESC, 'E', 1, GS, '!', size.name_size});
    push_line(out, truncate_text(label.productName, size.name_width));
    push_bytes(out, {GS, '!', 0x00, ESC, 'E', 0});
    if (non_empty(label.variant)) push_line(out, *label.variant);
}

void push_barcode_block(Bytes& out, const LabelData& label, const SizeSettings& size) {
    // Height, bar width and text position go out before the barcode, because the printer applies
    // them to the barcodes that follow.
    push_bytes(out, {ESC, 'd', 1, GS, 'h', size.barcode_height, GS, 'w', 2, GS, 'H', 2});
    push_code128(out, label.barcode);
    push_bytes(out, {ESC, 'd', 1});
}

void push_big_line(Bytes& out, std::string_view text, const SizeSettings& size) {
    // Adds double height and keeps the width: 0x00 becomes 0x01, and 0x10 becomes 0x11.
    push_bytes(out, {GS, '!', static_cast<std::uint8_t>(size.name_size | 0x01)});
    push_line(out, text);
    push_bytes(out, {GS, '!', 0x00});
}

void push_standard_body(Bytes& out, const LabelData& label, const SizeSettings& size) {
    if (non_empty(label.sku)) push_line(out, "SKU: " + *label.sku);
    push_barcode_block(out, label, size);
    if (label.price) {
        push_bytes(out, {ESC, 'E', 1});
        push_big_line(out, format_money(*label.price), size);
        push_bytes(out, {ESC, 'E', 0});
    }
    if (size.qr_code && non_empty(label.qrData)) {
        push_bytes(out, {ESC, 'd', 1});
        push_qr_code(out, *label.qrData, 4);
    }
}

void push_weighed_body(Bytes& out, const LabelData& label, const SizeSettings& size) {
    std::string unit = label.unitType.value_or("kg");
    if (label.unitPrice) {
        push_bytes(out, {ESC, 'a', 0});
        push_two_columns(out, "Precio $/" + unit, format_money(*label.unitPrice), kPaperColumns);
        push_bytes(out, {ESC, 'a', 1});
    }
    if (non_empty(label.sku)) {
        push_bytes(out, {ESC, 'a', 0});
        push_line(out, "PLU: " + *label.sku);
        push_bytes(out, {ESC, 'a', 1});
    }
    push_barcode_block(out, label, size);
    if (label.price) {
        push_rule(out, '=', kPaperColumns);
        push_bytes(out, {ESC, 'E', 1});
        push_line(out, "IMPORTE $");
        push_big_line(out, format_money(*label.price).substr(2), size);  // without "$ "
        push_bytes(out, {ESC, 'E', 0});
        push_rule(out, '=', kPaperColumns);
    }
}

// An upper bound of the bytes one copy of a label can take: the fixed
// commands, every text at full length (names are cut, never lengthened) and
// the longest money text a double can give.
std::size_t copy_size_bound(const LabelData& label) {
    // Two money texts, for price and unitPrice. The largest double has 309 digits before the
    // decimal point, which leaves 11 of the 320 bytes for the rest.
    constexpr std::size_t kFixed = 256, kMoney = 2 * 320;
    auto length = [](const std::optional<std::string>& text) { return text ? text->size() : 0; };
    return kFixed + kMoney + label.productName.size() + 2 * label.barcode.size() +
           length(label.variant) + length(label.sku) + length(label.qrData) +
           length(label.unitType) + length(label.businessName) + length(label.businessAddress);
}

}  // namespace

std::expected<void, PrinterError> check_label_request(const LabelPrintRequest& request) {
    bool qr = settings_for(request.labelSize).qr_code;
    std::size_t per_copy = 0;
    for (const auto& label : request.labels) {
        // Only a standard Large label prints its QR code, so oversized data on other labels is no
        // error here, though its length still counts towards the size bound.
        if (qr && !is_weighed(label) && label.qrData && label.qrData->size() > kQrDataLimit)
            return std::unexpected(PrinterError::invalid_config(
                fmt::format("QR data of {} bytes exceeds the {} bytes a QR code can store",
                            label.qrData->size(), kQrDataLimit)));
        per_copy += copy_size_bound(label);
    }
    // Dividing the limit avoids the overflow that multiplying bytes by copies could cause. For
    // 1000 copies, 67108864 / 1000 gives 67108: labels adding up to 67108 bytes pass, 67109 are
    // refused. Zero copies must skip the division.
    if (request.copiesPerLabel != 0 && per_copy > kLabelStreamLimit / request.copiesPerLabel)
        return std::unexpected(PrinterError::invalid_config(fmt::format(
            "{} labels x {} copies would exceed the {} MiB a label run may take",
            request.labels.size(), request.copiesPerLabel, kLabelStreamLimit >> 20)));
    return {};
}

Bytes build_labels(const LabelPrintRequest& request) {
    SizeSettings size = settings_for(request.labelSize);
    Bytes out;
    out.reserve(kStreamStartCapacity);
    // The printer is reset once per run, not per label. With no labels or zero copies these two
    // bytes are the whole stream.
    push_bytes(out, {ESC, '@'});
    for (const auto& label : request.labels) {
        for (std::uint32_t copy = 0; copy < request.copiesPerLabel; ++copy) {
            push_opening(out, label, size);
            if (is_weighed(label))
                push_weighed_body(out, label, size);
            else
                push_standard_body(out, label, size);
            push_bytes(out, {ESC, 'd', size.final_feed, GS, 'V', 0});
        }
    }
    return out;
}

}  // namespace quor::printer
